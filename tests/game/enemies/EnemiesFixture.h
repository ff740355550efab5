/*
 * Runs enemy code frame by frame inside an engine Application built afresh for each test, with a
 * recorder answering for the player. A test sets the recorder's public fields to choose what the
 * enemies are told, runs frames, and then reads the lists and counters their calls have filled.
 * SetUp has to run before anything is spawned, and TearDown takes the recorder out of the World
 * again while both still exist. The helpers at the end build wave records, create the manager that
 * plays them and shoot its bodies, so wave tests need no level data.
 */
#pragma once
// A headless battle without the player's side: the real assets and templates (test templates in
// `templates` are looked up first), tweens and trigger physics, the enemies' components, and a
// recording stand-in for the player's side registered as the World's IBattleSide. The game's
// random source is seeded for every test.
#include "engine/assets/AssetDatabase.h"
#include "engine/core/Application.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/SceneManager.h"
#include "engine/core/ServiceRegistry.h"
#include "engine/core/TemplateLibrary.h"
#include "engine/core/Transform.h"
#include "engine/physics/components/CircleCollider2D.h"
#include "engine/physics/components/Physics2DSystem.h"
#include "engine/tween/TweenSystem.h"
#include "support/GameWorld.h"
#include "support/TestTemplates.h"
#include "game/data/core/IBattleSide.h"
#include "game/data/core/ITakeDamage.h"
#include "game/enemies/bodies/EnemyStats.h"
#include "game/framework/events/EventDispatcher.h"
#include "game/framework/helpers/GameHelper.h"
#include "game/framework/helpers/GameServices.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace zxtest {

// The player's side as the enemies see it: every call is written down.
class RecordingBattleSide : public game::IBattleSide {
public:
    // The fields from here to dropItems are the answers given to the enemies. The getters read
    // them on every call, so a test may change one in the middle of a run.
    game::EnumDefine::IDGameType gameType = game::EnumDefine::IDGameType::Normal;
    game::EnumDefine::IDGameMode gameMode = game::EnumDefine::IDGameMode::Easy;
    int levelSelected = 0;
    game::EnumDefine::IDTutorial tutorial = game::EnumDefine::IDTutorial::TutorialFinish;
    // The ship's position and its rank are separate optionals: emptying one does not empty the
    // other, so a test that wants no ship at all has to reset both.
    std::optional<engine::Vec3> ship{engine::Vec3{0.0f, -6.0f, 0.0f}};
    std::optional<ShipRank> shipRank{ShipRank{1, 0}};
    // Half the view's width and height, so the view runs from -5.4 to 5.4 across and from -9.6 to
    // 9.6 up.
    engine::Vec2 view{5.4f, 9.6f};
    float endWaveNotice = 0.0f;
    int dropItems = 4;

    // From here on the fields are results, added to by the calls below and never cleared during a
    // test; compare with an earlier value to measure one step.
    std::vector<std::string> banners;
    std::vector<int> updatedWaves;
    std::vector<std::string> aborted;
    int warnings = 0;
    int shipFinished = 0;
    int finished = 0;
    struct Drop {
        int index;
        int count;
        bool isTutorial;
    };
    std::vector<Drop> drops;
    int coins = 0;

    game::EnumDefine::IDGameType GameType() const override { return gameType; }
    game::EnumDefine::IDGameMode GameMode() const override { return gameMode; }
    int LevelSelected() const override { return levelSelected; }
    game::EnumDefine::IDTutorial TutorialDue() const override { return tutorial; }
    void UpdataCurWave(int wave) override { updatedWaves.push_back(wave); }
    void AbortBattle(std::string_view reason) override { aborted.emplace_back(reason); }
    // With no ship the struct is returned as default-constructed; View::Show is given only
    // together with a real position.
    game::StructDefine::ShipPossition GetShipPossition() const override {
        if (!ship) return {};
        return {game::EnumDefine::View::Show, {ship->x, ship->y, ship->z}};
    }
    std::optional<ShipRank> LiveShip() const override { return shipRank; }
    void SetShipFinish() override { ++shipFinished; }
    void OnFinish() override { ++finished; }
    engine::Vec2 ViewHalfSize() const override { return view; }
    void ShakeCamera(float) override {}
    void ShowNotifyWave(std::string_view text) override { banners.emplace_back(text); }
    void ShowNotifyWarning() override { ++warnings; }
    float ShowNotifyEndWave() override { return endWaveNotice; }
    int DropItemCount() const override { return dropItems; }
    // The place of the drop is not kept, so tests can check what fell and how many, but not where.
    void SpawnDropItem(int index, engine::Vec3, int count, bool isTutorial) override {
        drops.push_back({index, count, isTutorial});
    }
    // One call counts as one coin, whatever its name or position.
    void SpawnCoin(std::string_view, engine::Vec3) override { ++coins; }
};

// A damage receiver tagged as the player's: counts what it takes.
class PlayerTarget : public engine::Component, public game::ITakeDamage {
public:
    int hits = 0;
    float taken = 0.0f;
    // Counts calls and sums the damage without looking at its kind, so hits and taken together
    // show both how often and how hard the ship was hurt.
    void TakeDamage(float damage, game::EnumDefine::TypeGetDamage) override {
        ++hits;
        taken += damage;
    }
};

class EnemiesFixture : public ::testing::Test {
protected:
    // Declared first, so it is destroyed last: world refers into it, and the members below are
    // gone before the World is.
    engine::Application app;  // fixed 1/60 s frames
    engine::World& world = app.world();
    engine::AssetDatabase assets{std::filesystem::path(ZENTRIX_SOURCE_DIR) / "assets"};
    std::optional<game::GameServices::Scope> services;
    // Entries may still be added after SetUp, even inside a test body, as the fire tests do; they
    // are found as long as they are there before the first spawn that names them.
    std::map<std::string, nlohmann::json, std::less<>> templates;
    RecordingBattleSide side;

    // A fixture that overrides this calls it first and then adds its own templates. Components are
    // registered before any template can be built from them, and the fixed seed makes the random
    // draws repeat from run to run.
    void SetUp() override {
        services.emplace(nullptr, &assets);
        game::GameHelper::SeedRandom(1234);
        engine::TweenSystem::Install(app);
        engine::Physics2DSystem::Install(app);
        zxtest::RegisterGameComponents(world.components());
        ServeTemplates(world, templates, &assets);
        // An empty scene: the tests create each object they need themselves. It is loaded and one
        // frame is run here, so frames counted in a test start after that.
        world.scenes().Register(0, "Ingame", [](engine::World&, const engine::Scene&) {});
        world.scenes().LoadScene(0);
        app.RunFrame();
        world.services().Set<game::IBattleSide>(side);
    }

    // The side is a member and dies before the World does, so its registration has to be removed
    // here or the World would keep a reference to a destroyed object.
    void TearDown() override {
        world.services().Remove<game::IBattleSide>();
        zxtest::ResetGameSingletons();
    }

    // Runs frames for that many seconds of 1/60 s steps.
    void RunSeconds(double seconds) { app.RunFrames(static_cast<int>(seconds * 60.0 + 0.5)); }

    // A root object carrying a tagged player receiver with a trigger circle.
    PlayerTarget& MakePlayer(engine::Vec3 at, float radius = 0.4f) {
        engine::SceneObject& ship = world.CreateObject("Ship");
        ship.SetTag("Player");
        // Placed before the collider is added, so the circle starts at the right spot and touches
        // nothing at the origin on its way.
        ship.transform().SetPosition(at);
        ship.AddComponent<engine::CircleCollider2D>().SetRadius(radius);
        return ship.AddComponent<PlayerTarget>();
    }
};

}  // namespace zxtest

#include "game/data/levels/WaveData.h"
#include "game/enemies/bodies/EnemyBase.h"
#include "game/enemies/paths/PathManager.h"
#include "game/enemies/waves/ManagerEnemies.h"

namespace zxtest {

// Wave records for tests.
struct Waves {
    // A formation of `ids` along path `path` into row 0 from column 0 on (-1 leaves a cell empty).
    static game::WaveData Formation(const std::vector<int>& ids, bool team = true, int path = 0) {
        game::WaveData wave;
        wave.WaveType = game::WaveDefine::WaveType::Enemy;
        wave.IsTeam = team;
        // A grid of 7 by 7 empty cells, made before any is filled, so ids may hold at most 7
        // entries.
        wave.Enemies.assign(7, game::EnemyRowData{std::vector<game::EnemyWaveData>(7)});
        game::PathInfor info;
        info.Index = path;
        info.MoveSpeed = 8.0f;
        info.Distance = 0.1f;
        // Each id fills one cell of row 0 and adds that cell to the path, -1 included: {3, -1, 5}
        // sets columns 0 to 2 and lists three cells, the middle one without an enemy.
        for (std::size_t i = 0; i < ids.size(); ++i) {
            wave.Enemies[0].Rows[i].EnemyId = ids[i];
            wave.Enemies[0].Rows[i].HP = 5.0f;
            info.Cells.push_back({0, static_cast<int>(i)});
        }
        wave.Paths.push_back(info);
        wave.FireRate = 0.0f;
        return wave;
    }
    static game::WaveData Rocks(int small, int normal, int big) {
        game::WaveData wave;
        wave.WaveType = game::WaveDefine::WaveType::Rock;
        // Both ends lie beyond the default view's half height of 9.6, so the rocks start above it
        // and finish below it.
        wave.Rock.StartPosition = {0.0f, 10.0f, 0.0f};
        wave.Rock.EndPosition = {0.0f, -10.0f, 0.0f};
        wave.Rock.Speed = 12.0f;
        wave.Rock.Duration = 1.0f;
        wave.Rock.NumSmall = small;
        wave.Rock.NumNormal = normal;
        wave.Rock.NumBig = big;
        return wave;
    }
    static game::WaveData Gifts(int count) {
        game::WaveData wave;
        wave.WaveType = game::WaveDefine::WaveType::GiftBox;
        wave.GiftBox.NumGiftBox = count;
        wave.GiftBox.Duration = 0.5f;
        return wave;
    }
    static game::WaveData Boss(int index) {
        game::WaveData wave;
        wave.WaveType = game::WaveDefine::WaveType::Boss;
        wave.Boss.BossIndex = index;
        return wave;
    }
    static game::LevelWaves List(const std::vector<game::WaveData>& waves) {
        game::LevelWaves list;
        // The list holds pointers to the caller's records, not copies. The vector passed in must
        // outlive the list and must not be resized meanwhile; a temporary would leave the pointers
        // dangling.
        for (const game::WaveData& w : waves) list.Waves.push_back(&w);
        return list;
    }
};

// The battle scene's enemy objects: the path set and the wave manager.
inline game::ManagerEnemies& MakeManager(engine::World& world) {
    // The paths are created first, so they are already in the scene when the manager is added.
    world.CreateObject("PathManager").AddComponent<game::PathManager>();
    return world.CreateObject("ManagerEnemies").AddComponent<game::ManagerEnemies>();
}

// Shoots every live body of the current wave dead.
inline int KillAll(const game::ManagerEnemies& manager) {
    int killed = 0;
    // Loops over a copy, so a death that changes the manager's own list cannot disturb the
    // iteration.
    for (const auto& entry : std::vector(manager.Enemies())) {
        engine::Transform* t = entry.Get();
        // An entry may be empty, switched off because its body went back to the pool, or without
        // an EnemyBase; all three are passed over.
        auto* body = t && t->gameObject().activeInHierarchy() ? t->GetComponent<game::EnemyBase>() : nullptr;
        if (body == nullptr || !body->IsLive) continue;
        // Hits the body directly, not its collider, so a shield on the collider is bypassed. The
        // result counts the bodies shot; it does not check that each one died.
        body->TakeDamage(1.0e6f, game::EnumDefine::TypeGetDamage::Normal);
        ++killed;
    }
    return killed;
}

}  // namespace zxtest
