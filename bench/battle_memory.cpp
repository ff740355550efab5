// Memory of a long headless battle: the program's own run (a new player's start enters the first
// battle), with a battle-like load added to the battle scene: 100 enemies weaving, about 2,000
// pooled player bullets with triggers and sprites in flight, hits recycling them, all on the
// battle's layers. Every boss of the game comes on in turn (every 4 s in the first minute, so
// all of them have been drawn once by then, then every 30 s) attacking with its programme, and
// the ship fires every active skill in turn, one every 5 s. The skill row's super-mode borders
// (the long progress bar stretched down both sides of the screen) are shown all the while. It
// plays the given minutes of game time on a manual clock (fixed 1/60 s frames, every frame
// drawn) and reports the resident memory after the first minute, at the end and at its
// highest, and the growth per minute after the first. Goal: at most 150 MB resident at 540x960
// and 250 MB at 1080x1920, and no growth.
//
//     bench_battle_memory --benchmark_filter=BM_BattleMemory/30/1    # half an hour, 1080x1920
//
// ZENTRIX_BENCH_SHOTS=DIR writes the screen each time a boss has attacked for 3 s, to look at.
#include "ProgramRun.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/TemplateLibrary.h"
#include "engine/core/Transform.h"
#include "engine/physics/components/Rigidbody2D.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/TextureCache.h"
#include "game/framework/pools/PoolExtensions.h"
#include "game/framework/pools/PoolManager.h"
#include "game/enemies/BattleLayers.h"
#include "game/enemies/bosses/BossBase.h"
#include "game/match/ships/ShipBehaviorBase.h"
#include "game/match/skills/ActiveSkills.h"
#include "game/match/squad/ManagerPlayer.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace engine;

namespace {

constexpr const char* kBullet = "Bench/PlayerBullet";
constexpr const char* kEnemy = "Bench/Enemy";
constexpr float kTop = 9.6f;
constexpr float kHalfWidth = 5.4f;
// Every boss template of the game, in the ladder's order.
constexpr int kBosses[] = {1, 5, 6, 7, 9, 10, 11, 13, 14, 15, 16, 17, 18};
// The active skills the ship can fire.
constexpr game::EnumDefine::IDItem kSkills[] = {
    game::EnumDefine::IDItem::Skill_Active_01, game::EnumDefine::IDItem::Skill_Active_02,
    game::EnumDefine::IDItem::Skill_Active_03, game::EnumDefine::IDItem::Skill_Active_04,
    game::EnumDefine::IDItem::Skill_Active_05, game::EnumDefine::IDItem::Skill_Active_06,
    game::EnumDefine::IDItem::Skill_Active_07, game::EnumDefine::IDItem::Skill_Active_08};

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
    const bool large = state.range(1) != 0;
    const fs::path dir = zxbench::BenchFolder(large ? "battle-memory-large" : "battle-memory-small");
    fs::remove_all(dir);
    fs::create_directories(dir);
    zxbench::ProgramRun run = zxbench::RunToFirstScene(true, dir, large ? 1080 : 540, large ? 1920 : 960);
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
    // Super mode's side borders, as the skill row shows them.
    int borders = 0;
    world.ForEachObject(
        [&borders](SceneObject& object) {
            if (object.name() == "Border" && object.transform().parent() != nullptr &&
                object.transform().parent()->gameObject().name() == "SkillRow") {
                object.SetActive(true);
                if (Transform* sides = object.transform().Find("Sides")) sides->gameObject().SetActive(true);
                ++borders;
            }
            return true;
        },
        true);
    game::PoolManager& pools = *game::PoolManager::Instance();
    pools.RegisterPool(kBullet, 2200);

    // The boss on screen: one at a time, as the boss battles bring them.
    engine::Ref<game::BossBase> boss;
    int bossesShown = 0, skillsFired = 0, bossesMissing = 0;
    auto nextBoss = [&] {
        if (game::BossBase* old = boss.Get()) game::PoolExtensions::Recycle(old->gameObject());
        const int number = kBosses[bossesShown % std::size(kBosses)];
        game::BossBase* made = game::PoolExtensions::Spawn<game::BossBase>("Prefabs/Bosses/Boss" + std::to_string(number),
                                                                           Vec3{0.0f, 5.2f, 0.0f});
        ++bossesShown;
        if (made == nullptr) {
            ++bossesMissing;
            boss = {};
            return;
        }
        made->InitializeScaleHp(1.0e9f);
        made->StartAttack();
        boss = engine::Ref<game::BossBase>(made);
    };
    auto fireSkill = [&] {
        game::ManagerPlayer* squad = game::ManagerPlayer::Current();
        if (squad == nullptr) return;
        if (game::ShipBehaviorBase* ship = squad->GetShip()) ship->UnGetDamage(60.0f);  // the bosses' fire is not the point
        squad->ActiveSkill(kSkills[skillsFired % std::size(kSkills)]);
        ++skillsFired;
    };

    const char* shots = std::getenv("ZENTRIX_BENCH_SHOTS");
    const int framesPerMinute = 60 * 60;
    double first = 0.0, peak = 0.0, last = 0.0;
    for (auto _ : state) {
        for (int minute = 0; minute < minutes; ++minute) {
            const int bossEvery = minute == 0 ? 4 * 60 : 30 * 60;
            for (int frame = 0; frame < framesPerMinute; ++frame) {
                if (frame % bossEvery == 0) nextBoss();
                if (shots != nullptr && frame % bossEvery == 3 * 60 && bossesShown <= static_cast<int>(std::size(kBosses)))
                    rt.device().Screenshot((fs::path(shots) / ("boss_" + std::to_string(bossesShown) + ".png")).string());
                if (frame % (5 * 60) == 0) fireSkill();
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
    state.counters["super_borders"] = borders;
    state.counters["bosses_shown"] = bossesShown - bossesMissing;
    state.counters["bosses_missing"] = bossesMissing;
    state.counters["skills_fired"] = skillsFired;
    state.counters["skill_components"] = static_cast<double>(world.FindObjectsOfType<game::ActiveSkillComponentBase>().size());
    state.counters["sprite_MB"] = static_cast<double>(rt.textures().HeldBytes()) / (1024.0 * 1024.0);
    run.runtime.reset();
    fs::remove_all(dir);
}

}  // namespace

BENCHMARK(BM_BattleMemory)->Args({3, 0})->Args({3, 1})->Iterations(1)->Unit(benchmark::kSecond);
// The 30-minute runs are flat-memory soaks: one repetition of each is the figure.
BENCHMARK(BM_BattleMemory)->Args({30, 0})->Args({30, 1})->Iterations(1)->Repetitions(1)->Unit(benchmark::kSecond);
