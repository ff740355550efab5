// The analytics of a battle's end as they reach the log: the first battle's tutorial
// completion on the victory panel and the finish durations, in whole seconds.
#include "ScreensFixture.h"

#include "engine/platform/AnalyticsLog.h"
#include "engine/platform/DataFolder.h"
#include "game/match/screens/VictoriaPanel.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Params = std::map<std::string, std::string>;

// Runs the shared battle fixture with an analytics log that writes into a folder of its own. A
// test enters a battle, moves the clock or presses a button, then reads the written events back
// through Sent. The log is built on the fixture's clock, the same one the tests move by hand to
// set a match's length.
class FinishEventsTest : public zxscreens::ScreensFixture {
protected:
    std::unique_ptr<engine::AnalyticsLog> analytics;
    std::filesystem::path folder;

    void SetUp() override {
        ScreensFixture::SetUp();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The folder carries the running test's name, so two tests do not read each other's
        // events. It is emptied first because Sent counts whatever the file holds, and lines left
        // by an earlier run would break the exact counts.
        folder = std::filesystem::path(ZENTRIX_BUILD_DIR) / "test_tmp" / "screens" / info->name();
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        analytics = std::make_unique<engine::AnalyticsLog>(engine::DataFolder(folder), *clock);
        // Set before a test calls EnterBattle, so the events of the battle's start, such as
        // tutorial_begin, land in this log too.
        world.services().Set<engine::AnalyticsLog>(*analytics);
    }
    void TearDown() override {
        ScreensFixture::TearDown();
        // Removed after the base teardown. The log itself stays alive until the fixture is
        // destroyed, so the base teardown can still reach it.
        world.services().Remove<engine::AnalyticsLog>();
    }
    // The parameters of every event of that name written so far.
    std::vector<Params> Sent(const std::string& name) {
        // The events are read from the file and not from memory, hence the flush before each read.
        analytics->Flush();
        std::vector<Params> out;
        // With no file yet the text is empty, and the result is an empty list instead of a
        // failure.
        std::istringstream lines(engine::DataFolder(folder).Read(engine::AnalyticsLog::kFile).value_or(""));
        for (std::string line; std::getline(lines, line);) {
            if (line.empty()) continue;
            const auto json = nlohmann::json::parse(line);
            if (json["event"] != name) continue;
            // Strings are taken bare and other values as their JSON text, so the number 135 and
            // the string "135" both read "135", while 135.0 would read "135.0" and fail a
            // whole-second check.
            Params params;
            if (json.contains("params"))
                for (auto it = json["params"].begin(); it != json["params"].end(); ++it)
                    params[it.key()] = it->is_string() ? it->get<std::string>() : it->dump();
            out.push_back(params);
        }
        return out;
    }
};

TEST_F(FinishEventsTest, WinningTheFirstBattleLogsTheTutorialsCompletionInWholeSeconds) {
    // Step 0 with no battle asked for: the loader itself has to take a new player into the first
    // battle.
    ASSERT_NE(EnterBattle(/*tutorial=*/0, /*launch=*/false), nullptr);
    ASSERT_EQ(Match().GetIDTutorial(), game::EnumDefine::IDTutorial::Ingame);
    ASSERT_EQ(Sent("tutorial_begin").size(), 1u);
    clock->Set(clock->Now() + 135 * engine::kTicksPerSecond);  // 2 min 15 s of play
    Match().dicPassiveSkill.clear();
    game::UIIngameManager::Instance()->OnVictoria();
    Play(0.5);
    const std::vector<Params> done = Sent("tutorial_complete");
    ASSERT_EQ(done.size(), 1u);
    EXPECT_EQ(done[0].at("tutorial_id"), "Ingame");
    EXPECT_EQ(done[0].at("duration"), "135");
    EXPECT_NE(Match().GetIDTutorial(), game::EnumDefine::IDTutorial::Ingame) << "the step moved on";
}

TEST_F(FinishEventsTest, TheCampaignFinishCarriesTheWholeSecondsOfTheMatch) {
    ASSERT_NE(EnterBattle(), nullptr);
    // 185 s is 3 min 5 s: the duration is logged as total seconds, not split into minutes.
    clock->Set(clock->Now() + 185 * engine::kTicksPerSecond);
    Match().SetupFinishGame(false);
    const std::vector<Params> finish = Sent("campaignFinish");
    ASSERT_EQ(finish.size(), 1u);
    EXPECT_EQ(finish[0].at("duration"), "185");
    EXPECT_EQ(finish[0].at("status"), "Fail");
}

TEST_F(FinishEventsTest, AReplaysEnergyIsSpentInPlayWithItsModeAndLevel) {
    ASSERT_NE(EnterBattle(), nullptr);
    Play(0.5);
    SetOwned(game::EnumDefine::IDItem::Energy, 20);
    Match().dicPassiveSkill.clear();
    game::UIIngameManager::Instance()->OnVictoria();
    Play(0.5);
    auto* panel = Top<game::VictoriaPanel>();
    ASSERT_NE(panel, nullptr);
    // Counted before the press, so that spending logged earlier does not matter: the press must
    // add exactly one event.
    const std::size_t before = Sent("spend_virtual_currency").size();
    panel->ButtonReplay();
    const std::vector<Params> spent = Sent("spend_virtual_currency");
    ASSERT_EQ(spent.size(), before + 1);
    EXPECT_EQ(spent.back().at("gameMode"), "Normal");
    // The selected level counts from 0 and the logged one from 1: campaign level 2 is
    // levelSelected 1 and is logged as "2".
    EXPECT_EQ(spent.back().at("level"), std::to_string(Match().levelSelected + 1));
}

}  // namespace
