// Memory of a long headless battle: the program's own run (a new player's start enters the first
// battle), with a battle-like load added to the battle scene: 100 enemies weaving, about 2,000
// pooled player bullets with triggers and sprites in flight, hits recycling them, all on the
// battle's layers. It plays the given minutes of game time (fixed 1/60 s frames) and reports the
// resident memory after the first minute, at the end and at its highest, and the growth per
// minute after the first. Goal: at most 150 MB resident, and no growth.
//
//     bench_battle_memory --benchmark_filter=BM_BattleMemory/30    # half an hour of play
#include "ProgramRun.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/TemplateLibrary.h"
#include "engine/core/Transform.h"
#include "engine/physics/components/Rigidbody2D.h"
#include "game/framework/pools/PoolManager.h"
#include "game/match/BattleLayers.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <unistd.h>

#include <cmath>
#include <fstream>
#include <map>
#include <random>
#include <string>

namespace fs = std::filesystem;
using namespace engine;

namespace {

constexpr const char* kBullet = "Bench/PlayerBullet";
constexpr const char* kEnemy = "Bench/Enemy";
constexpr float kTop = 9.6f;
constexpr float kHalfWidth = 5.4f;

double ResidentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// Goes back to its pool when it leaves the top or hits an enemy.
struct BenchBullet : Component {
    void Update() override {
        if (transform().position().y > kTop) game::PoolManager::Instance()->Recycle(gameObject());
    }
    void OnTriggerEnter2D(SceneObject&) override { game::PoolManager::Instance()->Recycle(gameObject()); }
};

// Weaves around its place.
struct BenchEnemy : Component {
    Vec3 home{};
    float phase = 0.0f;
    void Start() override { home = transform().position(); }
    void Update() override {
        const float t = static_cast<float>(time().time()) + phase;
        transform().SetPosition(home + Vec3{1.2f * std::sin(t), 0.4f * std::cos(0.7f * t), 0.0f});
    }
};

void BM_BattleMemory(benchmark::State& state) {
    const int minutes = static_cast<int>(state.range(0));
    const fs::path dir = fs::temp_directory_path() / "zentrix-bench-battle-memory";
    fs::remove_all(dir);
    fs::create_directories(dir);
    zxbench::ProgramRun run = zxbench::RunToFirstScene(true, dir);
    if (run.entered != game::GameProgram::kIngameScene) {
        state.SkipWithError("the first start did not enter the battle");
        return;
    }
    Runtime& rt = *run.runtime;
    World& world = rt.app().world();
    world.components().Register<BenchBullet>("BenchBullet");
    world.components().Register<BenchEnemy>("BenchEnemy");
    std::map<std::string, nlohmann::json, std::less<>> templates;
    templates[kBullet] = {
        {"name", "PlayerBullet"},
        {"layer", game::BattleLayers::kPlayerBullet},
        {"components",
         {{{"type", "SpriteRenderer"}, {"sprite", "Sprites/Bullets/Player_Basic"}},
          {{"type", "CircleCollider2D"}, {"radius", 0.08}},
          {{"type", "Rigidbody2D"}, {"velocity", {0.0, 24.0}}},
          {{"type", "BenchBullet"}}}}};
    templates[kEnemy] = {{"name", "Enemy"},
                         {"layer", game::BattleLayers::kEnemy},
                         {"components",
                          {{{"type", "SpriteRenderer"}, {"sprite", "Sprites/Bullets/Enemy_Big"}},
                           {{"type", "BoxCollider2D"}, {"size", {0.8, 0.8}}},
                           {{"type", "BenchEnemy"}}}}};
    world.templates().SetLoader([&templates, &rt](std::string_view path) -> const nlohmann::json* {
        auto it = templates.find(path);
        return it != templates.end() ? &it->second : rt.assets().LoadJson(path);
    });
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> x(-kHalfWidth, kHalfWidth), y(0.0f, kTop);
    for (int i = 0; i < 100; ++i) {
        SceneObject* enemy = world.templates().Instantiate(kEnemy, nullptr, Vec3{x(rng), y(rng), 0.0f}, 0.0f);
        if (enemy != nullptr) enemy->GetComponent<BenchEnemy>()->phase = static_cast<float>(i);
    }
    game::PoolManager& pools = *game::PoolManager::Instance();
    pools.RegisterPool(kBullet, 2200);

    const int framesPerMinute = 60 * 60;
    double first = 0.0, peak = 0.0, last = 0.0;
    for (auto _ : state) {
        for (int minute = 0; minute < minutes; ++minute) {
            for (int frame = 0; frame < framesPerMinute; ++frame) {
                for (int k = 0; k < 40; ++k) pools.Spawn(kBullet, nullptr, Vec3{x(rng), -kTop, 0.0f}, Vec3::One(), 0.0f, true);
                rt.app().RunFrame();
            }
            last = ResidentMegabytes();
            if (minute == 0) first = last;
            peak = std::max(peak, last);
        }
    }
    state.counters["rss_after_1min_MB"] = first;
    state.counters["rss_end_MB"] = last;
    state.counters["rss_peak_MB"] = peak;
    state.counters["growth_MB_per_min"] = minutes > 1 ? (last - first) / (minutes - 1) : 0.0;
    state.counters["bullets_in_play"] = static_cast<double>(pools.SpawnedCount());
    state.counters["objects"] = static_cast<double>(world.liveObjectCount());
    run.runtime.reset();
    fs::remove_all(dir);
}

}  // namespace

BENCHMARK(BM_BattleMemory)->Arg(3)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_BattleMemory)->Arg(30)->Iterations(1)->Unit(benchmark::kSecond);
