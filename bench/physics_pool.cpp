// Recycling pooled triggers and pool traffic, through the game's own pool and the physics
// components: what a bullet costs when it goes back to its pool.
//
// - TriggerRecycle: 1,000 pooled trigger copies overlap; one goes back to its pool (its
//   contacts end on the spot, each hearer gets its exit). "AllTouching": every copy touches
//   every other (999 contacts each, the worst case); "BattleLayers": bullets on the battle's
//   bullet layer over one enemy, so each copy touches only the enemy. Goal: under 10 us.
//   Counters: first_us and rest_us, the first recycle after a step (which finds the step's
//   pairs in the caches, not the objects) and the others; step_ms, a frame with its step
//   among those copies (every 10 recycles: the 10 copies spawned since enter their contacts).
// - PoolSpawnRecycle: one spawn plus one recycle with N idle copies waiting. Goal: under 2 us
//   at 3,000 idle copies.
#include "engine/core/Application.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TemplateLibrary.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/components/CircleCollider2D.h"
#include "engine/physics/components/Physics2DSystem.h"
#include "game/framework/pools/PoolManager.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <map>
#include <string>
#include <vector>

using namespace engine;

namespace {

constexpr const char* kBullet = "Prefabs/Bullet";
constexpr int kBulletLayer = 10;
constexpr int kEnemyLayer = 8;

// Counts what a trigger hears, as a game script would.
struct Hearer : Component {
    long long exits = 0;
    void OnTriggerExit2D(SceneObject&) override { ++exits; }
};

// A headless world with the physics components, a scene and templates from a map.
struct PoolWorld {
    Application app;
    World& world = app.world();
    std::map<std::string, nlohmann::json, std::less<>> templates;
    game::PoolManager* pools = nullptr;

    PoolWorld() {
        Physics2DSystem::Install(app);
        world.components().Register<Hearer>("Hearer");
        world.templates().SetLoader([this](std::string_view path) -> const nlohmann::json* {
            auto it = templates.find(path);
            return it == templates.end() ? nullptr : &it->second;
        });
        world.scenes().Register(0, "Battle", [](World&, const Scene&) {});
        world.scenes().LoadScene(0);
        app.RunFrame();
        pools = game::PoolManager::Instance();
    }

    SceneObject* Spawn(Vec3 at = {}) { return pools->Spawn(kBullet, nullptr, at, Vec3::One(), 0.0f, true); }
};

void TriggerRecycle(benchmark::State& state, bool battleLayers) {
    constexpr int kCopies = 1000;
    constexpr int kRecyclesPerStep = 10;
    PoolWorld w;
    w.templates[kBullet] = {{"name", "Bullet"},
                            {"layer", battleLayers ? kBulletLayer : 0},
                            {"components", {{{"type", "CircleCollider2D"}, {"radius", 0.5}}, {{"type", "Hearer"}}}}};
    Physics2DSystem& physics = *Physics2DSystem::Of(w.world);
    if (battleLayers) {
        physics.SetLayerCollision(kBulletLayer, kBulletLayer, false);
        SceneObject& enemy = w.world.CreateObject("Enemy");
        enemy.SetLayer(kEnemyLayer);
        enemy.AddComponent<CircleCollider2D>().SetRadius(2.0f);
        enemy.AddComponent<Hearer>();
    }
    std::vector<SceneObject*> copies;
    for (int i = 0; i < kCopies; ++i) copies.push_back(w.Spawn());
    w.app.RunFrame();  // every copy enters its contacts
    const std::size_t pairsBefore = physics.physics().TouchingPairCount();

    std::size_t next = 0;
    long long recycled = 0;
    // The first recycle after a step finds the step's pairs in the caches, not the objects.
    double firstUs = 0.0, restUs = 0.0, stepMs = 0.0;
    long long firsts = 0, rests = 0, steps = 0;
    for (auto _ : state) {
        SceneObject& copy = *copies[next];
        const auto start = std::chrono::steady_clock::now();
        w.pools->Recycle(copy);
        const auto stop = std::chrono::steady_clock::now();
        const double seconds = std::chrono::duration<double>(stop - start).count();
        state.SetIterationTime(seconds);
        if (recycled % kRecyclesPerStep == 0) {
            firstUs += seconds * 1e6;
            ++firsts;
        } else {
            restUs += seconds * 1e6;
            ++rests;
        }
        copies[next] = w.Spawn();  // back in play; its contacts come with the next step
        next = (next + 1) % copies.size();
        if (++recycled % kRecyclesPerStep == 0) {
            const auto frameStart = std::chrono::steady_clock::now();
            w.app.RunFrame();
            stepMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - frameStart).count();
            ++steps;
        }
    }
    state.counters["pairs"] = static_cast<double>(pairsBefore);
    state.counters["first_us"] = firsts > 0 ? firstUs / static_cast<double>(firsts) : 0.0;
    state.counters["rest_us"] = rests > 0 ? restUs / static_cast<double>(rests) : 0.0;
    state.counters["step_ms"] = steps > 0 ? stepMs / static_cast<double>(steps) : 0.0;
    state.counters["contacts/copy"] = 2.0 * static_cast<double>(pairsBefore) / kCopies;
}

void BM_TriggerRecycle_AllTouching(benchmark::State& state) { TriggerRecycle(state, false); }
void BM_TriggerRecycle_BattleLayers(benchmark::State& state) { TriggerRecycle(state, true); }

void BM_PoolSpawnRecycle(benchmark::State& state) {
    PoolWorld w;
    w.templates[kBullet] = {{"name", "Bullet"}};
    w.pools->RegisterPool(kBullet, static_cast<int>(state.range(0)) + 1);
    for (auto _ : state) {
        SceneObject* copy = w.Spawn({1.0f, 2.0f, 0.0f});
        w.pools->Recycle(*copy);
    }
    state.counters["idle"] = static_cast<double>(w.pools->IdleCount(kBullet));
}

// The same with a trigger on the copy (a bullet): its body comes and goes with it.
void BM_PoolSpawnRecycle_Trigger(benchmark::State& state) {
    PoolWorld w;
    w.templates[kBullet] = {{"name", "Bullet"}, {"components", {{{"type", "CircleCollider2D"}, {"radius", 0.1}}}}};
    w.pools->RegisterPool(kBullet, static_cast<int>(state.range(0)) + 1);
    for (auto _ : state) {
        SceneObject* copy = w.Spawn({1.0f, 2.0f, 0.0f});
        w.pools->Recycle(*copy);
    }
}

}  // namespace

BENCHMARK(BM_TriggerRecycle_AllTouching)->UseManualTime()->Iterations(200)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TriggerRecycle_BattleLayers)->UseManualTime()->Iterations(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PoolSpawnRecycle)->Arg(10)->Arg(3000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PoolSpawnRecycle_Trigger)->Arg(10)->Arg(3000)->Unit(benchmark::kMicrosecond);
