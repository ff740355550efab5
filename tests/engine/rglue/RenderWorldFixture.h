#pragma once
// A headless application drawing into a 540 x 960 software target, with the real asset
// folder behind the sprite cache and the effect library, and a main camera at the origin
// (4.8 units above and below: 100 pixels per unit, world (0, 0) at pixel (270, 480)).
#include "engine/assets/AssetDatabase.h"
#include "engine/core/Application.h"
#include "engine/core/TemplateLibrary.h"
#include "engine/core/World.h"
#include "engine/fx/components/EffectLibrary.h"
#include "engine/render/OffscreenBackend.h"
#include "engine/render/TextureCache.h"
#include "engine/render/components/Camera.h"
#include "engine/render/components/RenderSystem.h"
#include "engine/text/FontLibrary.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

namespace rglue_test {

inline std::string ScreenshotPath(std::string_view name) {
    return std::string(ZENTRIX_BUILD_DIR) + "/screenshots/" + std::string(name) + ".png";
}

inline bool Near(engine::RGBA a, engine::RGBA b, float tolerance = 0.06f) {
    return std::fabs(a.r - b.r) <= tolerance && std::fabs(a.g - b.g) <= tolerance && std::fabs(a.b - b.b) <= tolerance;
}

class RenderWorldFixture : public ::testing::Test {
protected:
    static constexpr engine::RGBA kBackground{0.08f, 0.08f, 0.08f, 1.0f};

    void SetUp() override {
        device = engine::OffscreenBackend::Create(540, 960);
        ASSERT_NE(device, nullptr);
        textures = std::make_unique<engine::TextureCache>(*device, [this](std::string_view name) {
            const auto file = assets.ResolveSprite(name);
            return file ? file->string() : std::string();
        });
        app = std::make_unique<engine::Application>();
        render = &engine::RenderSystem::Install(*app, *device, *textures, fonts);
        engine::EffectLibrary::Install(world(), assets);
        engine::SceneObject& cam = world().CreateObject("Main Camera");
        cam.SetTag("MainCamera");
        camera = &cam.AddComponent<engine::Camera>();
        camera->SetBackgroundColor({kBackground.r, kBackground.g, kBackground.b, 1.0f});
    }
    void TearDown() override { app.reset(); }

    engine::World& world() { return app->world(); }
    // Registers a solid-colour sprite of w x h pixels under a name.
    void Solid(std::string_view name, int w, int h, Uint32 argb) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_FillRect(s, nullptr, argb);
        textures->Add(name, s);
        SDL_FreeSurface(s);
    }
    engine::SceneObject* Build(const nlohmann::json& tree) {
        return world().templates().InstantiateJson(tree, nullptr, "test scene");
    }
    engine::RGBA Pixel(int x, int y) const { return device->ReadPixel(x, y); }
    // The pixel under a world point.
    engine::RGBA PixelAt(float x, float y) const {
        const engine::Vec3 s = camera->WorldToScreenPoint({x, y, 0});
        return device->ReadPixel(static_cast<int>(std::floor(s.x)), static_cast<int>(std::floor(s.y)));
    }
    // Pixels within a screen rectangle that are clearly not the background.
    int Painted(SDL_Rect r) const {
        int n = 0;
        for (int y = r.y; y < r.y + r.h; ++y)
            for (int x = r.x; x < r.x + r.w; ++x) n += !Near(Pixel(x, y), kBackground, 0.03f);
        return n;
    }

    engine::AssetDatabase assets{std::string(ZENTRIX_SOURCE_DIR) + "/assets"};
    engine::FontLibrary fonts;
    std::unique_ptr<engine::OffscreenBackend> device;
    std::unique_ptr<engine::TextureCache> textures;
    std::unique_ptr<engine::Application> app;  // last: goes first
    engine::RenderSystem* render = nullptr;
    engine::Camera* camera = nullptr;
};

}  // namespace rglue_test
