#pragma once
// What a UI case needs to draw: a 540 x 960 software target (the 1080 x 1920 reference at half
// scale), sprites, fonts, glyphs and a layouter, handed to the UiSystem as its resources.
// A fixture takes it as a second base, opens it in SetUp and closes it in TearDown:
//
//     class PageShot : public UiFixture, protected zxtest::UiDrawKit { ... };
//     void SetUp() override { UiFixture::SetUp(); OpenDrawKit(ui); }
//     void TearDown() override { CloseDrawKit(); UiFixture::TearDown(); }
#include "engine/render/Camera2D.h"
#include "engine/render/DrawList.h"
#include "engine/render/OffscreenBackend.h"
#include "engine/render/TextureCache.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/GlyphCache.h"
#include "engine/text/TextLayouter.h"
#include "engine/ui/UiSystem.h"

#include <gtest/gtest.h>

#include <memory>

namespace zxtest {

class UiDrawKit {
protected:
    std::unique_ptr<engine::OffscreenBackend> device;
    std::unique_ptr<engine::TextureCache> textures;
    engine::DrawList list;  // what a frame draws, cleared before the caches go
    std::unique_ptr<engine::FontLibrary> fonts;
    std::unique_ptr<engine::GlyphCache> glyphs;
    std::unique_ptr<engine::TextLayouter> layouter;

    // Sprites are found through `resolve` when one is given.
    void OpenDrawKit(engine::UiSystem& ui, engine::TextureCache::Resolver resolve = {}) {
        device = engine::OffscreenBackend::Create(540, 960);
        ASSERT_NE(device, nullptr);
        textures = std::make_unique<engine::TextureCache>(*device, std::move(resolve));
        fonts = std::make_unique<engine::FontLibrary>();
        glyphs = std::make_unique<engine::GlyphCache>(*device, *fonts);
        layouter = std::make_unique<engine::TextLayouter>(*fonts);
        ui.SetResources({textures.get(), fonts.get(), glyphs.get(), layouter.get(), {}});
        ui.SetScreenSize({540, 960});
    }
    void CloseDrawKit() {
        list.Clear();
        glyphs.reset();
        textures.reset();
        device.reset();
    }
    // One frame of the UI on a cleared target.
    void DrawUi(engine::UiSystem& ui, engine::RGBA background) {
        device->SetClearColor(background);
        device->Clear();
        list.Clear();
        ui.Draw(list);
        list.Render(*device, engine::Camera2D{});
        device->Present();
    }
    // Screen pixel (y down) at a UI point in reference units of a 1080 x 1920 canvas (y up).
    engine::RGBA PixelAtReference(float x, float yUp) const {
        return device->ReadPixel(static_cast<int>(x * 0.5f), static_cast<int>((1920.0f - yUp) * 0.5f));
    }
};

}  // namespace zxtest
