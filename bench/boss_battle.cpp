// A boss fight at its peak on the software target at 540 x 960: boss 5 from the game's template
// running its programme (ring bullets stopping and bursting into rings of 36, beams, spray and
// lattice) amid the squad's fire, the bullets in play topped up to 2,000 by the squad's shots,
// and 10,000 particles in ten emitters. Each frame reports the simulated part (everything but the
// Render stage) and the drawn part (the Render stage) apart; the goals are 1 ms and 8 ms.
#include "engine/assets/AssetDatabase.h"
#include "engine/core/Application.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/SceneManager.h"
#include "engine/core/ServiceRegistry.h"
#include "engine/core/TemplateLibrary.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/fx/ParticleEmitterSettings.h"
#include "engine/fx/components/EffectLibrary.h"
#include "engine/fx/components/ParticleSystem.h"
#include "engine/physics/components/Physics2DSystem.h"
#include "engine/physics/components/Rigidbody2D.h"
#include "engine/render/OffscreenBackend.h"
#include "engine/render/TextureCache.h"
#include "engine/render/components/Camera.h"
#include "engine/render/components/RenderSystem.h"
#include "engine/text/FontLibrary.h"
#include "engine/tween/TweenSystem.h"
#include "game/GameComponents.h"
#include "game/enemies/BattleLayers.h"
#include "game/enemies/bosses/BossBase.h"
#include "game/enemies/bullets/BulletBase.h"
#include "game/framework/helpers/GameServices.h"
#include "game/framework/pools/PoolManager.h"
#include "game/framework/pools/PoolExtensions.h"

#include "LiveBullets.h"
#include "StillSquad.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kBullets = 2000;
constexpr int kEmitters = 10;
constexpr int kParticlesPerEmitter = 1000;
constexpr float kHalfHeight = 8.889f;  // the battle camera's
constexpr float kHalfWidth = 5.0f;
const char* const kShotTemplate = "Bench/SquadShot";

// The squad's guns: shots rise from the bottom and go back to the pool past the top; new ones
// keep the bullets in play (the boss's and these) at kBullets. The boss's bullets are counted
// every 30 frames between frames (CountBossBullets), outside the measured time: a scan of every
// object is the bench's bookkeeping, not the battle's.
// It keeps each shot's transform beside it and loads a few ahead, as a shot looking at its own
// transform in its own update finds it at hand.
struct SquadGuns : engine::Component {
    std::vector<engine::SceneObject*> live;
    std::vector<const engine::Transform*> where;  // live[i]'s transform
    int bossBullets = 0;
    int frame = 0;
    std::mt19937 random{17};
    void CountBossBullets() {
        if (frame++ % 30 == 0) bossBullets = static_cast<int>(world().FindObjectsOfType<game::BulletBase>().size());
    }
    void Update() override {
        zxbench::RecycleLeaving(live, where, [](const engine::Vec3& p) { return p.y < kHalfHeight + 0.5f; });
        std::uniform_real_distribution<float> x(-2.5f, 2.5f), y(-kHalfHeight, kHalfHeight);
        while (static_cast<int>(live.size()) + bossBullets < kBullets) {
            engine::SceneObject* shot =
                game::PoolExtensions::Spawn(kShotTemplate, nullptr, {x(random), y(random), 0.0f}, true);
            if (shot == nullptr) break;
            shot->GetComponent<engine::Rigidbody2D>()->SetVelocity({0.0f, 14.0f});
            live.push_back(shot);
            where.push_back(&shot->transform());
        }
    }
};

engine::ParticleEmitterSettings Sparks() {
    engine::ParticleEmitterSettings s;
    s.looping = true;
    s.duration = 1.0f;
    s.rateOverTime = static_cast<float>(kParticlesPerEmitter);
    s.maxParticles = kParticlesPerEmitter;
    s.lifetime = {1.0f, 1.0f};
    s.startSpeed = {0.5f, 2.5f};
    s.startSize = {0.08f, 0.2f};
    s.startRotation = {0.0f, 360.0f};
    s.shape = engine::ParticleEmitterSettings::Shape::Circle;
    s.sprite = "Sprites/Effects/Spark";
    s.blend = engine::FxBlend::Additive;
    return s;
}

void BM_BossBattleFrame(benchmark::State& state) {
    const auto root = engine::AssetDatabase::Discover(std::nullopt, engine::AssetDatabase::ProgramPath("bench"));
    if (!root) {
        state.SkipWithError("no assets folder");
        return;
    }
    engine::AssetDatabase assets(*root);
    std::unique_ptr<engine::OffscreenBackend> device = engine::OffscreenBackend::Create(540, 960);
    engine::TextureCache textures{*device, [&assets](std::string_view name) {
                                      const auto file = assets.ResolveSprite(name);
                                      return file ? file->string() : std::string();
                                  }};
    engine::FontLibrary fonts;
    auto app = std::make_unique<engine::Application>();
    engine::World& world = app->world();
    game::GameServices::Scope services(nullptr, &assets);
    engine::RenderSystem& render = engine::RenderSystem::Install(*app, *device, textures, fonts);
    engine::EffectLibrary::Install(world, assets);
    engine::TweenSystem::Install(*app);
    engine::Physics2DSystem::Install(*app);
    game::RegisterGameComponents(world.components());
    const nlohmann::json shot = {
        {"name", "SquadShot"},
        {"layer", game::BattleLayers::kPlayerBullet},  // as the squad's guns fire them: shots never meet shots
        {"components",
         {{{"type", "SpriteRenderer"}, {"sprite", "Sprites/Bullets/Player_Basic"}, {"sortingLayer", "Bullet"}},
          {{"type", "Rigidbody2D"}, {"bodyType", "Kinematic"}},
          {{"type", "CircleCollider2D"}, {"radius", 0.08f}, {"isTrigger", true}}}}};
    world.templates().SetLoader([&](std::string_view path) -> const nlohmann::json* {
        return path == kShotTemplate ? &shot : assets.LoadJson(path);
    });
    world.scenes().Register(0, "Ingame", [](engine::World&, const engine::Scene&) {});
    world.scenes().LoadScene(0);
    app->RunFrame();
    zxbench::StillSquad ship({kHalfWidth, kHalfHeight}, 0, -6.5f);
    world.services().Set<game::IBattleSide>(ship);
    game::BattleLayers::Apply(*engine::Physics2DSystem::Of(world));

    Clock::time_point renderStart, renderEnd;
    const auto hook = app->NewHookOwner();
    app->AddStageCallback(engine::FrameStage::Render, hook, [&](const engine::Time&) { renderStart = Clock::now(); },
                          -1000000);
    app->AddStageCallback(engine::FrameStage::Render, hook, [&](const engine::Time&) { renderEnd = Clock::now(); },
                          1000000);

    engine::SceneObject& cam = world.CreateObject("Main Camera");
    cam.SetTag("MainCamera");
    auto& camera = cam.AddComponent<engine::Camera>();
    camera.SetOrthographicSize(kHalfHeight);
    camera.SetBackgroundColor({0.02f, 0.03f, 0.09f, 1.0f});

    auto* boss = game::PoolExtensions::Spawn<game::BossBase>("Prefabs/Bosses/Boss5", {0.0f, kHalfHeight - 3.7f, 0.0f});
    if (boss == nullptr) {
        state.SkipWithError("no boss 5 template");
        return;
    }
    boss->InitializeScaleHp(1.0e9f);
    boss->StartAttack();

    for (int i = 0; i < kEmitters; ++i) {
        engine::SceneObject& fx = world.CreateObject("Sparks");
        fx.transform().SetPosition({-4.0f + static_cast<float>(i % 5) * 2.0f, i < 5 ? 3.0f : -2.0f, 0.0f});
        auto& particles = fx.AddComponent<engine::ParticleSystem>();
        particles.SetSettings(Sparks());
        particles.SetSortingOrder(8);
    }
    game::PoolManager::Instance()->RegisterPool(kShotTemplate, kBullets);
    SquadGuns& guns = world.CreateObject("Squad").AddComponent<SquadGuns>();
    for (int i = 0; i < 60 * 8; ++i) {  // greeting over, the first rings bursting, emitters full
        guns.CountBossBullets();
        app->RunFrame();
    }

    double simulated = 0.0, drawn = 0.0;
    for (auto _ : state) {
        guns.CountBossBullets();
        const Clock::time_point start = Clock::now();
        app->RunFrame();
        const Clock::time_point end = Clock::now();
        const double draw = std::chrono::duration<double, std::milli>(renderEnd - renderStart).count();
        drawn += draw;
        simulated += std::chrono::duration<double, std::milli>(end - start).count() - draw;
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["sim_ms"] = simulated / n;
    state.counters["draw_ms"] = drawn / n;
    state.counters["commands"] = render.lastStats().commands;
    state.counters["pixels"] = static_cast<double>(render.lastStats().pixels);
    state.counters["boss_bullets"] = static_cast<double>(world.FindObjectsOfType<game::BulletBase>().size());
    state.counters["squad_shots"] = static_cast<double>(guns.live.size());
    world.services().Remove<game::IBattleSide>();
}
BENCHMARK(BM_BossBattleFrame)->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace
