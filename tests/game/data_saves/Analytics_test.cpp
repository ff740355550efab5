// The analytics records: each event's name and parameters in their order, empty fields left
// out, and an unavailable service that drops events without stopping anything.
#include "DataHubFixture.h"

#include "engine/log/Log.h"
#include "game/services/analytics/EventLogAchievementAdd.h"
#include "game/services/analytics/EventLogAchievementClaimed.h"
#include "game/services/analytics/EventLogAchievementCompleted.h"
#include "game/services/analytics/EventLogBossFinish.h"
#include "game/services/analytics/EventLogBossStart.h"
#include "game/services/analytics/EventLogCampaignFinish.h"
#include "game/services/analytics/EventLogCampaignStart.h"
#include "game/services/analytics/EventLogDailyQuestAdd.h"
#include "game/services/analytics/EventLogDailyQuestClaimed.h"
#include "game/services/analytics/EventLogDailyQuestComplete.h"
#include "game/services/analytics/EventLogEarnVirtualCurrency.h"
#include "game/services/analytics/EventLogEndlessFinish.h"
#include "game/services/analytics/EventLogEndlessStart.h"
#include "game/services/analytics/EventLogItemsChange.h"
#include "game/services/analytics/EventLogLogin.h"
#include "game/services/analytics/EventLogShipPurchased.h"
#include "game/services/analytics/EventLogShipUnlocked.h"
#include "game/services/analytics/EventLogShipUpgraded.h"
#include "game/services/analytics/EventLogTutorailBegin.h"
#include "game/services/analytics/EventLogTutorailComplete.h"
#include "game/services/analytics/EventLogVideoAds.h"
#include "game/services/analytics/EventSpendEarnVirtualCurrency.h"
#include "game/match/ManagerGame.h"

#include <optional>

using namespace game;
using zx_saves::SentEvent;

// Drives tracking calls and a finished match through the fixture's world, then checks what was
// recorded. A record handed to Tracking goes on to AnalyticsService, and the outcome is read back
// through SentEvents() while the fixture's engine::AnalyticsLog is registered. Tests that remove
// that log read the engine's log text or the file in a DataFolder instead. They change the world's
// services before they first ask for AnalyticsService, and they destroy its object before reading
// the file.
class Analytics : public zx_saves::DataHubFixture {};

// The table is sent in full first and compared by index afterwards, so a case's position is what
// ties it to its event.
TEST_F(Analytics, EveryRecordSendsItsNameAndParametersInOrder) {
    Tracking* tracking = Tracking::Instance();
    ASSERT_NE(tracking, nullptr);
    // An unavailable service drops events, so this stops the test here instead of at a puzzling
    // count mismatch later.
    ASSERT_TRUE(AnalyticsService::Instance()->IsAvailable());
    // The call is wrapped in a function so that building the table sends nothing. The lambdas
    // capture by reference and must not outlive this test body.
    struct Case {
        std::function<void()> send;
        SentEvent expected;
    };
    // Expected parameters follow the order they are sent in, not the constructor's. For the first
    // case the arguments run x2Rewards, victoria, finish, Normal, 3, while the event carries
    // victoria fourth, after the level. The text "Null" is an ordinary value and is expected in
    // the event.
    const std::vector<Case> cases = {
        {[&] { tracking->LogEvent(EventLogVideoAds("x2Rewards", "victoria", "finish", "Normal", "3")); },
         {"videoAds", {{"adsType", "x2Rewards"}, {"status", "finish"}, {"level", "3"}, {"location", "victoria"}, {"gameMode", "Normal"}}}},
        {[&] { tracking->LogEvent(EventLogDailyQuestAdd("Spend coins", "1")); },
         {"dailyQuest", {{"questName", "Spend coins"}, {"questLevel", "1"}}}},
        {[&] { tracking->LogEvent(EventLogDailyQuestComplete("Spend coins", "2")); },
         {"dailyQuestCompleted", {{"questName", "Spend coins"}, {"questLevel", "2"}}}},
        {[&] { tracking->LogEvent(EventLogDailyQuestClaimed("Spend coins", "2")); },
         {"dailyQuestClaimed", {{"questName", "Spend coins"}, {"questLevel", "2"}}}},
        {[&] { tracking->LogEvent(EventLogAchievementAdd("Collect ships", "1")); },
         {"achievementCompleted", {{"achivementName", "Collect ships"}, {"achivementLevel", "1"}}}},
        {[&] { tracking->LogEvent(EventLogAchievementCompleted("Collect ships", "3")); },
         {"achievementCompleted", {{"achivementName", "Collect ships"}, {"achivementLevel", "3"}}}},
        {[&] { tracking->LogEvent(EventLogAchievementClaimed("Collect ships", "3")); },
         {"achievementClaimed", {{"achivementName", "Collect ships"}, {"achivementLevel", "3"}}}},
        {[&] { tracking->LogEvent(EventLogEarnVirtualCurrency("Star Coins", "50", "shoppage", "Null", "Null")); },
         {"earn_virtual_currency", {{"itemsName", "Star Coins"}, {"value", "50"}, {"gameMode", "Null"}, {"level", "Null"}}}},
        {[&] { tracking->LogEvent(EventSpendEarnVirtualCurrency("Void Gems", "-5", "shoppage", "Boss", "2")); },
         {"spend_virtual_currency", {{"itemsName", "Void Gems"}, {"value", "-5"}, {"gameMode", "Boss"}, {"level", "2"}}}},
        {[&] { tracking->LogEvent(EventLogItemsChange("add", "Supply Crate", "1", "chestpage", "Null", "Null")); },
         {"itemsChange", {{"action", "add"}, {"itemsName", "Supply Crate"}, {"value", "1"}, {"gameMode", "Null"}, {"level", "Null"}}}},
        {[&] { tracking->LogEvent(EventLogShipUnlocked("Ship_02", "gem")); },
         {"shipUnlocked", {{"itemsName", "Ship_02"}, {"unlockWay", "gem"}}}},
        {[&] { tracking->LogEvent(EventLogShipPurchased("Ship_02", "hangar", "Gem")); },
         {"shipPurchased", {{"itemsName", "Ship_02"}, {"location", "hangar"}, {"currency", "Gem"}}}},
        {[&] { tracking->LogEvent(EventLogShipUpgraded("Ship_02", "Coin")); },
         {"shipUpgraded", {{"itemsName", "Ship_02"}, {"currency", "Coin"}}}},
        {[&] { tracking->LogEvent(EventLogLogin("pilot-1", "guest")); },
         {"login", {{"snsID", "pilot-1"}, {"method", "guest"}}}},
        {[&] { tracking->LogEvent(EventLogCampaignStart("4", "Hard")); },
         {"campaignStart", {{"level", "4"}, {"difficultyLevel", "Hard"}}}},
        {[&] { tracking->LogEvent(EventLogCampaignFinish("4", "12", "Hard", "Complete", "2", "95", "Ship_01")); },
         {"campaignFinish", {{"level", "4"}, {"wave", "12"}, {"difficultyLevel", "Hard"}, {"status", "Complete"},
                             {"firstWinCount", "2"}, {"duration", "95"}, {"mainShip", "Ship_01"}}}},
        {[&] { tracking->LogEvent(EventLogEndlessStart("1")); }, {"endlessStart", {{"level", "1"}}}},
        {[&] { tracking->LogEvent(EventLogEndlessFinish("1", "30", "400", "Ship_03")); },
         {"endlessFinish", {{"level", "1"}, {"wave", "30"}, {"duration", "400"}, {"mainShip", "Ship_03"}}}},
        {[&] { tracking->LogEvent(EventLogBossStart("2", "Easy")); },
         {"bossStart", {{"bossID", "2"}, {"difficultyLevel", "Easy"}}}},
        {[&] { tracking->LogEvent(EventLogBossFinish("2", "Easy", "Fail", "61", "Ship_01")); },
         {"bossFinish", {{"bossID", "2"}, {"difficultyLevel", "Easy"}, {"status", "Fail"}, {"duration", "61"}, {"mainShip", "Ship_01"}}}},
        {[&] { tracking->LogEvent(EventLogTutorailBegin("0")); }, {"tutorial_begin", {{"tutorial_id", "0"}}}},
        {[&] { tracking->LogEvent(EventLogTutorailComplete("0", "42")); },
         {"tutorial_complete", {{"tutorial_id", "0"}, {"duration", "42"}}}},
        // An empty field is left out; the others keep their order.
        {[&] { tracking->LogEvent(EventLogVideoAds("x2Rewards", "", "finish", "", "Null")); },
         {"videoAds", {{"adsType", "x2Rewards"}, {"status", "finish"}, {"level", "Null"}}}},
    };
    for (const Case& c : cases) c.send();
    const std::vector<SentEvent> sent = SentEvents();
    // Each case must add exactly one event. Stopping here on a dropped or doubled one also keeps
    // the loop below from indexing past the end of sent.
    ASSERT_EQ(sent.size(), cases.size());
    // The printed index counts from 0 in the table above and finds the failing case.
    for (std::size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(sent[i], cases[i].expected) << i;
}

TEST_F(Analytics, AnUnavailableServiceDropsEventsAndTheGameGoesOn) {
    world.services().Remove<engine::AnalyticsLog>();  // no log and no data folder
    // The capture has to exist before the event is logged, or the message checked below would be
    // missed.
    engine::LogCapture log;
    Tracking::Instance()->LogEvent(EventLogEndlessStart("1"));
    EXPECT_FALSE(AnalyticsService::Instance()->IsAvailable());
    // The dropped event still leaves its name in the engine's log text, which is how the loss can
    // be noticed.
    EXPECT_TRUE(log.Contains("endlessStart"));
    EXPECT_TRUE(SentEvents().empty());
}

TEST_F(Analytics, AMissingDataFolderIsRepairedOffTheMainThread) {
    world.services().Remove<engine::AnalyticsLog>();
    // The path lies two levels below the fixture's folder, and the test itself creates neither
    // level.
    engine::DataFolder data(folder / "later" / "analytics");
    world.services().Set<engine::DataFolder>(data);
    // Asked for ahead of the service, so the executor that later delivers the repair's outcome is
    // there before a repair can report to it.
    game::Excutor::Instance();
    AnalyticsService* service = AnalyticsService::Instance();
    // This holds however quickly the repair finishes, because its outcome only takes effect once
    // ExcuteTasks() runs below.
    EXPECT_FALSE(service->IsAvailable());
    service->Log("campaignStart");  // dropped: the repair has not reported yet
    // The wait must come before ExcuteTasks(). Otherwise the queue could be run while the outcome
    // is not yet in it, and the service would stay unavailable.
    service->JoinRepair();
    game::Excutor::Instance()->ExcuteTasks();  // the outcome arrives on the main thread
    EXPECT_TRUE(service->IsAvailable());
    service->Log("bossStart");
    if (game::AnalyticsService* s = AnalyticsService::Instance()) s->JoinRepair();
    // The folder is a local of this test, so its registration ends before it does. The object
    // itself is still used below to read the file.
    world.services().Remove<engine::DataFolder>();
    world.DestroyImmediate(service->gameObject());  // flushes its own log
    // A missing file becomes empty text, so the search below fails as an expectation.
    const std::string text = data.Read(engine::AnalyticsLog::kFile).value_or("");
    EXPECT_NE(text.find("bossStart"), std::string::npos);
    // The event logged before the repair reported was dropped for good, not held back and written
    // later.
    EXPECT_EQ(text.find("campaignStart"), std::string::npos);
}

// The service's own log stamps its events with the clock the world had when the log was made;
// the world replacing its clock later leaves that clock alive for the log.
TEST_F(Analytics, TheOwnLogOutlivesTheClockTheWorldReplaces) {
    world.services().Remove<engine::AnalyticsLog>();
    engine::DataFolder data(folder);
    world.services().Set<engine::DataFolder>(data);
    const engine::Ticks earlier = engine::TicksFromCivil({2025, 6, 1, 8, 0, 0});
    world.time().SetClock(std::make_shared<engine::ManualClock>(earlier));  // the world alone holds it
    // The service must be first asked for between the two SetClock() calls, since its log takes
    // the clock the world has at that moment.
    AnalyticsService* service = AnalyticsService::Instance();
    ASSERT_TRUE(service->IsAvailable());
    // This gives up the world's hold on the first clock. Only a log that shares ownership of it
    // can still stamp the next event.
    world.time().SetClock(clock);  // the first clock is no longer the world's
    service->Log("bossStart");
    world.services().Remove<engine::DataFolder>();
    world.DestroyImmediate(service->gameObject());  // flushes its own log
    const std::string text = data.Read(engine::AnalyticsLog::kFile).value_or("");
    ASSERT_NE(text.find("bossStart"), std::string::npos);
    // The stamp must be the first clock's time, 1 June 2025 at 08:00, written as a plain number
    // straight after the key with no space.
    EXPECT_NE(text.find("\"ticks\":" + std::to_string(earlier)), std::string::npos) << text;
}

// The campaign's finish names the ship in the centre slot of the chosen squad by its display
// name; a squad without one sends no "mainShip".
TEST_F(Analytics, TheCampaignFinishNamesTheChosenSquadsCentreShip) {
    using IDItem = EnumDefine::IDItem;
    Start();
    // The ship is written to the slot even when equipped is false. An empty mainShip means the
    // parameter must be absent.
    struct Case {
        int squad;
        bool equipped;
        IDItem ship;
        std::optional<std::string> mainShip;
    };
    auto& squads = Save().DPSDatastage();
    // Two squads are needed because the next line reads entries 0 and 1.
    ASSERT_GE(squads.datastage.size(), 2u);
    const int first = squads.datastage[0].ID(), second = squads.datastage[1].ID();
    // The third case leaves Ship_02 in the slot but not equipped, so the result has to depend on
    // the flag and not just on the ship's ID.
    for (const Case& c : {Case{first, true, IDItem::Ship_01, "Dawnstrike"}, Case{second, true, IDItem::Ship_02, "Cobalt Lance"},
                          Case{second, false, IDItem::Ship_02, std::nullopt}}) {
        // Every other squad gets an equipped Ship_03 in its centre slot, so reading the wrong
        // squad shows up as a wrong name. In the first case the first squad holds Ship_01 and the
        // rest Ship_03, and only "Dawnstrike" passes.
        for (auto& squad : squads.datastage)
            squad.EquipmentDatastage()
                .GetDataItem(EnumDefine::ItemType::Ship, EnumDefine::IDDirect::Center)
                .SetEquipment(squad.ID() == c.squad ? c.equipped : true, squad.ID() == c.squad ? c.ship : IDItem::Ship_03);
        squads.SetIDSelected(c.squad);
        ManagerGame* match = ManagerGame::Instance();
        match->idGameType = EnumDefine::IDGameType::Normal;
        match->levelSelected = 0;
        // Clears what earlier rounds and the setup above may have sent, so the count below covers
        // the finish alone.
        ClearSentEvents();
        match->SetupFinishGame(true);
        const std::vector<SentEvent> sent = SentEvents();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].name, "campaignFinish");
        // Stays empty when no "mainShip" key turns up, which keeps an absent parameter distinct
        // from one sent with empty text.
        std::optional<std::string> named;
        for (const auto& [key, value] : sent[0].params)
            if (key == "mainShip") named = value;
        // The printed squad ID is the same for the second and third cases; the expected value
        // tells them apart.
        EXPECT_EQ(named, c.mainShip) << c.squad;
    }
}
