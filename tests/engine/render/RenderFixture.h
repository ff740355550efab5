#pragma once
// Shared set-up for the headless render tests: a 540 x 960 software target, a sprite cache
// resolving names to the fixtures folder, and pixel helpers.
#include "engine/render/Camera2D.h"
#include "engine/render/DrawList.h"
#include "engine/render/OffscreenBackend.h"
#include "engine/render/TextureCache.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/GlyphCache.h"
#include "engine/text/TextLayouter.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <memory>
#include <string>

namespace render_test {

inline std::string FixturePath(std::string_view name) {
    return std::string(ZENTRIX_SOURCE_DIR) + "/tests/engine/render/Fixtures/" + std::string(name) + ".svg";
}

inline std::string ScreenshotPath(std::string_view name) {
    return std::string(ZENTRIX_BUILD_DIR) + "/screenshots/" + std::string(name) + ".png";
}

// Every way a software target can be drawn, for tests that must hold on each.
inline const auto kSoftwarePaths = ::testing::Values(engine::SoftwarePath::Raster, engine::SoftwarePath::SdlCopies,
                                                     engine::SoftwarePath::SdlGeometry);
inline std::string PathName(const ::testing::TestParamInfo<engine::SoftwarePath>& info) {
    switch (info.param) {
        case engine::SoftwarePath::Raster: return "Raster";
        case engine::SoftwarePath::SdlCopies: return "RectCopies";
        case engine::SoftwarePath::SdlGeometry: return "Triangles";
    }
    return "Unknown";
}

inline bool Near(engine::RGBA a, engine::RGBA b, float tolerance = 0.06f) {
    return std::fabs(a.r - b.r) <= tolerance && std::fabs(a.g - b.g) <= tolerance &&
           std::fabs(a.b - b.b) <= tolerance;
}

// A solid-colour surface (caller frees), for generated sprites.
inline SDL_Surface* SolidSurface(int w, int h, Uint32 argb) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(s, nullptr, argb);
    return s;
}

// Fonts, glyph pages on a device and a layouter, for the text cases.
struct TextKit {
    explicit TextKit(engine::RenderDevice& device) : glyphs(device, fonts), layouter(fonts) {}
    // Rich text at a size, laid out in a 500 x 100 box.
    engine::TextLayout Layout(std::string_view rich, int size) {
        engine::TextStyle style;
        style.size = size;
        return layouter.Layout(std::string(rich), style, {500, 100});
    }
    engine::FontLibrary fonts;
    engine::GlyphCache glyphs;
    engine::TextLayouter layouter;
};

class RenderFixture : public ::testing::Test {
protected:
    void SetUp() override {
        device = engine::OffscreenBackend::Create(540, 960);
        ASSERT_NE(device, nullptr);
        cache = std::make_unique<engine::TextureCache>(*device, [](std::string_view n) { return FixturePath(n); });
        device->SetClearColor(background);
        device->Clear();
    }
    void TearDown() override {
        list.Clear();
        cache.reset();
        device.reset();
    }
    // Adds a solid sprite under a name.
    std::shared_ptr<const engine::Sprite> Solid(std::string_view name, int w, int h, Uint32 argb) {
        SDL_Surface* s = SolidSurface(w, h, argb);
        auto sprite = cache->Add(name, s);
        SDL_FreeSurface(s);
        return sprite;
    }
    engine::RGBA Pixel(int x, int y) const { return device->ReadPixel(x, y); }
    struct Probe {
        int x;
        int y;
        engine::RGBA colour;
    };
    // Each probed pixel is near its colour; a miss names the pixel.
    void ExpectPixels(std::initializer_list<Probe> probes) const {
        for (const Probe& probe : probes)
            EXPECT_TRUE(Near(Pixel(probe.x, probe.y), probe.colour)) << "pixel (" << probe.x << ", " << probe.y << ")";
    }
    void Draw() {
        list.Render(*device, camera);
        device->Present();
    }

    const engine::RGBA background = engine::RGBA::FromBytes(20, 20, 20);
    std::unique_ptr<engine::OffscreenBackend> device;
    std::unique_ptr<engine::TextureCache> cache;
    engine::Camera2D camera;
    engine::DrawList list;
};

}  // namespace render_test
