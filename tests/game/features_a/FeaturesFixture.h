/*
 * Starts the game into its home scene with a prepared save and lets a test read back what the
 * reward features did. SetUp gives the running test its own emptied folder, an analytics log that
 * writes there and a fixed clock; BootHome then stores the saved state in prefs, loads scene 0,
 * plays three seconds and keeps the home manager in `home`. Hub, Save and the helpers built on
 * them work on the live game objects, so they need a booted game. SentEvents reads the log file
 * back from the same folder.
 */
#pragma once
// The home scene with a player past the first battle, for the reward features: a manual clock,
// the ad stand-in (UseAds, Play) and the analytics log of the run.
#include "integration/StartupFixture.h"

#include "engine/platform/AnalyticsLog.h"
#include "engine/platform/DataFolder.h"
#include "engine/ui/Text.h"
#include "game/data/items/ItemSaveData.h"
#include "game/data/items/ItemsDatastageSave.h"
#include "game/data/saves/ManagerData.h"
#include "game/framework/timers/Excutor.h"
#include "game/framework/pages/HUDPopup.h"
#include "game/framework/widgets/TextNotify.h"
#include "game/home/dialogs/ConfirmPage.h"
#include "game/home/homepage/HomePage.h"
#include "game/home/routing/UIHomeManager.h"
#include "game/services/analytics/AnalyticsService.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace zxfeatures {

using IDItem = game::EnumDefine::IDItem;

struct SentEvent {
    std::string name;
    std::vector<std::pair<std::string, std::string>> params;
    bool operator==(const SentEvent&) const = default;
};

class FeaturesFixture : public zxtest::StartupFixture {
protected:
    std::unique_ptr<engine::AnalyticsLog> analytics;
    std::filesystem::path folder;

    void SetUp() override {
        StartupFixture::SetUp();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // Suite and test name together make the folder, so two tests never read each other's log.
        // It is emptied first because events left from an earlier run would show up in SentEvents.
        folder = std::filesystem::path(ZENTRIX_BUILD_DIR) / "test_tmp" / "features_a" / (std::string(info->test_suite_name()) + "." + info->name());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        analytics = std::make_unique<engine::AnalyticsLog>(engine::DataFolder(folder), *clock);
        world.services().Set<engine::AnalyticsLog>(*analytics);
        // Mid-morning, so the seconds a test plays stay far from midnight and the daily resets.
        clock->Set(engine::TicksFromCivil({2026, 3, 14, 10, 0, 0}));
    }
    void TearDown() override {
        game::HomePage::ResetStartupQueue();
        StartupFixture::TearDown();
        world.services().Remove<engine::AnalyticsLog>();
    }

    // Start-up into the home scene; `root` is merged into the saved root (a player past the
    // first battle), `dailyClaimed` leaves the daily login claimed an hour ago so no popup opens.
    void BootHome(nlohmann::json root = nlohmann::json::object(), bool dailyClaimed = true, int levelUnlock = 3) {
        game::HomePage::ResetStartupQueue();
        // Replaces any tutorial entry the caller put in `root`; the caller's other keys are kept.
        root["tutorialDatastage"] = {{"curTutorial", 100}};
        prefs.SetString(game::ItemsDatastageSave::kKey, root.dump());
        prefs.SetString(game::PlayerInfo::kKey, R"({"levelUnlock": )" + std::to_string(levelUnlock) + "}");
        if (dailyClaimed)
            prefs.SetString(game::DailyLoginInfo::kKey,
                            nlohmann::json{{"curDay", 1}, {"curTime", clock->Now() - engine::kTicksPerSecond * 3600}}.dump());
        // The prefs must be complete by now, since start-up loads the player from them.
        world.scenes().LoadScene(0);
        Play(3.0);
        // A failed ASSERT leaves only BootHome, not the calling test, and `home` then stays null.
        ASSERT_EQ(ActiveScene(), 1);
        home = game::UIHomeManager::Current();
        ASSERT_NE(home, nullptr);
    }
    game::ManagerData& Hub() { return *game::ManagerData::Instance(); }
    game::ItemsDatastageSave& Save() { return *Hub().dataSave; }
    int Owned(IDItem id) { return Save().GetItemData(id)->amount; }
    void SetOwned(IDItem id, int amount) { Save().GetItemData(id)->amount = amount; }
    std::string Notice() {
        auto* notice = world.FindObjectOfType<game::TextNotify>(true);
        return notice != nullptr && notice->txtNotify() != nullptr ? notice->txtNotify()->text() : std::string();
    }
    game::ConfirmPage* OpenDialog() {
        auto* dialog = game::HUDPopup::Instance()->GetFrame<game::ConfirmPage>();
        return dialog != nullptr && dialog->Showed() ? dialog : nullptr;
    }
    // Integer channel dispatches counted from now on.
    std::shared_ptr<int> CountChannel(int channel) {
        // Shared with the listener, which is not removed here and may still fire after the test's
        // own pointer is gone.
        auto count = std::make_shared<int>(0);
        game::EventDispatcher::Instance()->AddListener(channel, [count] { ++*count; });
        return count;
    }
    // The analytics events of the given names written so far, in order.
    std::vector<SentEvent> SentEvents(const std::vector<std::string>& names) {
        analytics->Flush();
        std::vector<SentEvent> out;
        std::istringstream lines(engine::DataFolder(folder).Read(engine::AnalyticsLog::kFile).value_or(""));
        for (std::string line; std::getline(lines, line);) {
            if (line.empty()) continue;
            // The ordered parser keeps the parameters as written; the plain one would sort
            // "questLevel" before "questName" and break comparisons with SentEvent.
            auto json = nlohmann::ordered_json::parse(line);
            SentEvent e{json["event"].get<std::string>(), {}};
            if (std::find(names.begin(), names.end(), e.name) == names.end()) continue;
            if (json.contains("params"))
                for (auto it = json["params"].begin(); it != json["params"].end(); ++it)
                    e.params.emplace_back(it.key(), it->is_string() ? it->get<std::string>() : it->dump());
            out.push_back(std::move(e));
        }
        return out;
    }

    game::UIHomeManager* home = nullptr;
};

}  // namespace zxfeatures
