#pragma once
// A headless battle of the player's side with the real content: the data hub loaded from the
// assets into an in-memory store (tutorial done), the first `squads` saved squads unlocked and
// each given a ship (the first also a left drone), the real squad manager, ships, drones,
// weapons and battle camera, and fixed 1/60 s frames. No waves run unless a test starts them.
#include "engine/assets/AssetDatabase.h"
#include "engine/core/Application.h"
#include "engine/core/SceneManager.h"
#include "engine/core/ServiceRegistry.h"
#include "engine/core/TemplateLibrary.h"
#include "engine/physics/components/Physics2DSystem.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenSystem.h"
#include "game/data/items/ItemsDatastageSave.h"
#include "game/data/saves/ManagerData.h"
#include "game/framework/events/EventDispatcher.h"
#include "game/framework/helpers/GameHelper.h"
#include "game/framework/helpers/GameServices.h"
#include "game/match/ManagerGame.h"
#include "game/match/ships/ShipBehaviorBase.h"
#include "game/match/ships/ShipStatsBase.h"
#include "game/match/squad/ManagerPlayer.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include "support/GameWorld.h"

namespace zxmatch {

class SquadFixture : public ::testing::Test {
protected:
    engine::Application app;
    engine::World& world = app.world();
    engine::MemoryPreferenceStore prefs;
    engine::AssetDatabase assets{std::filesystem::path(ZENTRIX_SOURCE_DIR) / "assets"};
    std::optional<game::GameServices::Scope> services;
    engine::Ref<game::ManagerPlayer> player;

    void SetUp() override {
        services.emplace(&prefs, &assets);
        game::GameHelper::SeedRandom(77);
        engine::TweenSystem::Install(app);
        engine::Physics2DSystem::Install(app);
        auto& registry = world.components();
        zxtest::RegisterGameComponents(registry);
        world.templates().SetLoader([this](std::string_view path) { return assets.LoadJson(path); });
        for (auto [index, name] : {std::pair{0, "Loader"}, std::pair{1, "Home"}, std::pair{2, "Ingame"}})
            world.scenes().Register(index, name, [](engine::World&, const engine::Scene&) {});
        world.scenes().LoadScene(2);
        app.RunFrame();
        game::ManagerData::Instance()->LoadData(assets, prefs);
        Save().tutorialDatastage.curTutorial = game::EnumDefine::IDTutorial::TutorialFinish;
        game::ManagerGame::Instance()->lastBattleWon.reset();
    }

    void TearDown() override { game::EventDispatcher::Dispose(); }

    game::ItemsDatastageSave& Save() { return *game::ManagerData::Instance()->dataSave; }

    // Unlocks the first `count` squads, each with a ship; the first also has a left drone.
    void GiveSquads(int count) {
        auto& squads = Save().DPSDatastage().datastage;
        ASSERT_GE(static_cast<int>(squads.size()), count);
        for (int i = 0; i < static_cast<int>(squads.size()); ++i) {
            auto& slots = squads[static_cast<std::size_t>(i)].EquipmentDatastage();
            squads[static_cast<std::size_t>(i)].level = i < count ? 0 : -1;
            auto ship = static_cast<game::EnumDefine::IDItem>(50 + 2 * (i % 8));
            slots.GetDataItem(game::EnumDefine::ItemType::Ship, game::EnumDefine::IDDirect::Center).SetEquipment(true, ship);
            slots.GetDataItem(game::EnumDefine::ItemType::Ship, game::EnumDefine::IDDirect::Left)
                .SetEquipment(i == 0, game::EnumDefine::IDItem::Drone_01);
            slots.GetDataItem(game::EnumDefine::ItemType::Ship, game::EnumDefine::IDDirect::Right)
                .SetEquipment(false, game::EnumDefine::IDItem::Drone_02);
        }
    }

    // The battle's camera and the squad manager as the battle scene holds them.
    game::ManagerPlayer& StartBattle() {
        game::ManagerPlayer* made = Begin();
        if (made == nullptr) throw std::runtime_error("the battle did not start");
        return *made;
    }
    // The same; nullptr when the battle did not start (the home scene is loading).
    game::ManagerPlayer* Begin() {
        world.templates().InstantiateJson(nlohmann::json::parse(R"({"name": "MainCamera", "position": [0, 0, -10],
            "components": [{"type": "Camera", "orthographicSize": 8.889}, {"type": "MainCamera"}]})"),
                                          nullptr);
        engine::SceneObject* manager = world.templates().InstantiateJson(nlohmann::json::parse(R"({"name": "ManagerPlayer",
            "components": [{"type": "ManagerPlayer", "attacksComponent": ["Prefabs/Attacks/ShipAttackNormal"],
                            "shieldProtect": "Prefabs/Shields/ShieldProtect"}]})"),
                                                                      nullptr);
        player = manager->GetComponent<game::ManagerPlayer>();
        app.RunFrame();
        return player.Get();
    }

    void Seconds(double seconds) { app.RunFrames(static_cast<int>(std::lround(seconds * 60.0))); }

    // Runs up to that many seconds, frame by frame, until the battle ends: whether it was won,
    // or nothing when it did not end.
    std::optional<bool> RunUntilEnded(double seconds) {
        for (int frame = 0; frame < static_cast<int>(std::lround(seconds * 60.0)); ++frame) {
            app.RunFrame();
            if (auto won = game::ManagerGame::Instance()->lastBattleWon) return won;
        }
        return std::nullopt;
    }

    // A hit that kills whatever health the live ship has.
    void Kill() {
        game::ShipBehaviorBase* ship = player.Get()->GetShip();
        ASSERT_NE(ship, nullptr);
        ship->GetShipStats()->TakeDamage(1.0e6f);
    }
};

}  // namespace zxmatch
