#pragma once
// A headless app on a manual clock with the data hub loaded from the real assets and a real
// SQLite preference store in a scratch folder (reopened by Restart, like a new run), an
// analytics log in the same folder, and recorders of the economy's events.
#include "engine/assets/AssetDatabase.h"
#include "engine/core/Application.h"
#include "engine/core/SceneManager.h"
#include "engine/core/ServiceRegistry.h"
#include "engine/platform/AnalyticsLog.h"
#include "engine/platform/DataFolder.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "engine/time/Time.h"
#include "game/data/core/IMatchState.h"
#include "game/data/items/ItemsDatastageSave.h"
#include "game/data/saves/ManagerData.h"
#include "game/data/shop/SpinDataSave.h"
#include "game/data/core/StructDefine.h"
#include "game/framework/events/EventDispatcher.h"
#include "game/framework/timers/Excutor.h"
#include "game/framework/helpers/GameServices.h"
#include "game/services/analytics/AnalyticsService.h"
#include "game/services/analytics/Tracking.h"
#include "support/TestTemplates.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <stdlib.h>

namespace zx_saves {

inline std::filesystem::path RealAssets() { return std::filesystem::path(ZENTRIX_SOURCE_DIR) / "assets"; }

// One analytics event as written: its name and its parameters in order, as text.
struct SentEvent {
    std::string name;
    std::vector<std::pair<std::string, std::string>> params;
    bool operator==(const SentEvent&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const SentEvent& e) {
    os << e.name << "{";
    for (const auto& [k, v] : e.params) os << k << "=" << v << ";";
    return os << "}";
}

// A match state the tests set (the battle the change happens in).
class FakeMatch : public game::IMatchState {
public:
    game::EnumDefine::IDGameType CurrentGameType() const override { return type; }
    int SelectedLevel() const override { return level; }
    game::EnumDefine::IDGameType type = game::EnumDefine::IDGameType::Normal;
    int level = 0;
};

class DataHubFixture : public ::testing::Test {
protected:
    engine::Application app;
    engine::World& world = app.world();
    std::shared_ptr<engine::ManualClock> clock =
        std::make_shared<engine::ManualClock>(engine::TicksFromCivil({2026, 3, 10, 10, 0, 0}));
    std::filesystem::path folder;
    std::unique_ptr<engine::SqlitePreferenceStore> prefs;
    engine::AssetDatabase assets{RealAssets()};
    std::unique_ptr<engine::AnalyticsLog> analytics;
    FakeMatch match;

    std::vector<game::StructDefine::ItemChange> itemChanges;
    std::vector<game::StructDefine::QuestUpdateValue> quests;

    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "zx-saves-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        world.time().SetClock(clock);
        zxtest::RegisterEmptyScenes(world);
        analytics = std::make_unique<engine::AnalyticsLog>(engine::DataFolder(folder), *clock);
        world.services().Set<engine::AnalyticsLog>(*analytics);
        OpenStore();
    }

    void TearDown() override {
        while (game::Excutor::QueuedCount() > 0 && game::Excutor::Instance()) game::Excutor::Instance()->ExcuteTasks();
        if (game::ManagerData* hub = game::ManagerData::Instance()) world.DestroyImmediate(hub->gameObject());
        world.services().Remove<engine::AnalyticsLog>();
        game::EventDispatcher::Dispose();
        prefs.reset();
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }

    void OpenStore() { prefs = std::make_unique<engine::SqlitePreferenceStore>(folder / "prefs.sqlite"); }

    // The start-up load of the data hub.
    game::ManagerData& Start(bool testEnable = false) {
        game::ManagerData* hub = game::ManagerData::Instance();
        hub->SetTestEnable(testEnable);
        hub->LoadData(assets, *prefs);
        return *hub;
    }
    // Ends the run (the hub and the store go) and starts a new one on the same files.
    game::ManagerData& Restart() {
        if (game::ManagerData* hub = game::ManagerData::Instance()) world.DestroyImmediate(hub->gameObject());
        game::EventDispatcher::Dispose();
        prefs.reset();
        OpenStore();
        return Start();
    }

    game::ItemsDatastageSave& Save() { return *game::ManagerData::Instance()->dataSave; }
    // The day's allowances in use: 3 of the 10 videos, 300 coins of the daily mission, the shop's
    // daily buy and 4 spin-pack videos; then saved.
    void UseTheDay(game::ManagerData& hub) {
        using IDItem = game::EnumDefine::IDItem;
        hub.playerInfo.amountRewardVideoVictoria = 7;
        Save().MissionsData().datastage[1].quests[0].process = 300;
        hub.buyShopDataInfo.AddTurnBuy(IDItem::ShopHotDeal_01, 1);
        game::SpinDataSave& spins = *Save().GetItemData<game::SpinDataSave>(IDItem::Spin_02);
        spins.AddAmountWatch(4 - spins.AmountWatchAd());
        hub.Save();
    }
    game::ItemSaveData& Owned(game::EnumDefine::IDItem id) {
        game::ItemSaveData* record = Save().GetItemData(id);
        EXPECT_NE(record, nullptr) << static_cast<int>(id);
        return *record;
    }

    void RecordEvents() {
        auto* bus = game::EventDispatcher::Instance();
        bus->AddListener<game::StructDefine::ItemChange>(
            [this](const game::StructDefine::ItemChange& e) { itemChanges.push_back(e); });
        bus->AddListener<game::StructDefine::QuestUpdateValue>(
            [this](const game::StructDefine::QuestUpdateValue& e) { quests.push_back(e); });
    }
    void InBattle(game::EnumDefine::IDGameType type, int level) {
        match.type = type;
        match.level = level;
        world.services().Set<game::IMatchState>(match);
    }

    // The analytics events written so far (the standard app-open event left out).
    std::vector<SentEvent> SentEvents() {
        analytics->Flush();
        std::vector<SentEvent> out;
        engine::DataFolder data(folder);
        std::string text = data.Read(engine::AnalyticsLog::kFile).value_or("");
        std::istringstream lines(text);
        for (std::string line; std::getline(lines, line);) {
            if (line.empty()) continue;
            auto json = nlohmann::ordered_json::parse(line);
            SentEvent e{json["event"].get<std::string>(), {}};
            if (e.name == game::AnalyticsService::kAppOpenEvent) continue;
            if (json.contains("params"))
                for (auto it = json["params"].begin(); it != json["params"].end(); ++it)
                    e.params.emplace_back(it.key(), it->is_string() ? it->get<std::string>() : it->dump());
            out.push_back(std::move(e));
        }
        return out;
    }
    void ClearSentEvents() {
        analytics->Flush();
        engine::DataFolder(folder).WriteAtomically(engine::AnalyticsLog::kFile, "");
    }
};

}  // namespace zx_saves
