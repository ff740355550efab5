// A busy battle frame through the components: 2,000 sprite renderers on scene objects drawn by
// the RenderSystem's world pass on the software target (clear, gather, sort, rasterise,
// present). The bare draw list figures for the same load are in render_sprites.cpp.
#include "engine/core/Application.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/OffscreenBackend.h"
#include "engine/render/TextureCache.h"
#include "engine/render/components/Camera.h"
#include "engine/render/components/RenderSystem.h"
#include "engine/render/components/SpriteRenderer.h"
#include "engine/text/FontLibrary.h"

#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

using namespace engine;

namespace {

struct Battle {
    std::unique_ptr<OffscreenBackend> device = OffscreenBackend::Create(540, 960);
    TextureCache textures{*device};
    FontLibrary fonts;
    std::unique_ptr<Application> app = std::make_unique<Application>();
    RenderSystem* render = nullptr;
    std::vector<Transform*> objects;  // owned by the World, for this benchmark's own loop only

    // `layers`: how many sorting layers the sprites spread over (1 keeps every texture in one
    // sorting group, so batches break between textures).
    Battle(int count, int textureCount, bool turned, int layers) {
        render = &RenderSystem::Install(*app, *device, textures, fonts);
        World& world = app->world();
        SceneObject& cam = world.CreateObject("Main Camera");
        cam.SetTag("MainCamera");
        cam.AddComponent<Camera>();
        const std::vector<std::string> layerNames = {"Enemy", "Player", "Bullet", "Effect"};
        for (int i = 0; i < textureCount; ++i) {
            SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 32, 32, 32, SDL_PIXELFORMAT_ARGB8888);
            SDL_FillRect(s, nullptr, 0xC0000000u | (0x3F7FBFu * static_cast<Uint32>(i + 1) & 0xFFFFFFu));
            textures.Add("Sprite" + std::to_string(i), s);
            SDL_FreeSurface(s);
        }
        std::mt19937 random(7);
        std::uniform_real_distribution<float> x(-2.7f, 2.7f), y(-4.8f, 4.8f), a(0.0f, 360.0f);
        for (int i = 0; i < count; ++i) {
            SceneObject& o = world.CreateObject("Ship");
            o.transform().SetPosition({x(random), y(random)});
            if (turned) o.transform().SetRotation(a(random));
            auto& r = o.AddComponent<SpriteRenderer>();
            r.SetSprite("Sprite" + std::to_string(i % textureCount));
            r.SetSortingLayerName(layerNames[static_cast<std::size_t>(i % layers)]);
            r.SetSortingOrder(i % 3);
            objects.push_back(&o.transform());
        }
        app->RunFrame();  // sprites resolved, lists built
    }
    ~Battle() { app.reset(); }
};

void Report(benchmark::State& state, const Battle& battle) {
    state.counters["batches"] = battle.render->lastStats().batches;
    state.counters["commands"] = battle.render->lastStats().commands;
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Arguments: sprites, textures, turned, sorting layers.
void BM_WorldPassFrame(benchmark::State& state) {
    Battle battle(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), state.range(2) != 0,
                  static_cast<int>(state.range(3)));
    for (auto _ : state) battle.render->RenderFrame();
    Report(state, battle);
}
BENCHMARK(BM_WorldPassFrame)
    ->Args({2000, 1, 1, 1})
    ->Args({2000, 4, 1, 4})
    ->Args({2000, 4, 0, 4})
    ->Args({2000, 4, 1, 1})
    ->Unit(benchmark::kMillisecond);

// The components' own share: every sprite is gathered and culled, none is rasterised (the
// camera looks away), so what is left is the walk over the renderers and the clear.
void BM_WorldPassAllCulled(benchmark::State& state) {
    Battle battle(static_cast<int>(state.range(0)), 4, true, 4);
    Camera* camera = Camera::Main(battle.app->world());
    camera->transform().SetPosition({100.0f, 0.0f, 0.0f});
    for (auto _ : state) battle.render->RenderFrame();
    Report(state, battle);
}
BENCHMARK(BM_WorldPassAllCulled)->Arg(2000)->Unit(benchmark::kMicrosecond);

// Whole frames of the application with every sprite moving (world matrices recomputed).
void BM_MovingBattleFrame(benchmark::State& state) {
    Battle battle(static_cast<int>(state.range(0)), 4, true, 4);
    float step = 0.0f;
    for (auto _ : state) {
        step = step > 1.0f ? -1.0f : step + 0.01f;
        for (Transform* t : battle.objects) {
            t->Translate({0.0f, step * 0.01f, 0.0f});
            t->Rotate(1.0f);
        }
        battle.app->RunFrame();
    }
    Report(state, battle);
}
BENCHMARK(BM_MovingBattleFrame)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace
