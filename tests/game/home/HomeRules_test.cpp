// The home screens' rules that need no scene: routing codes, the start-up queue, the map's
// boss levels and stars, the boss page's start button, and the counters' texts.
#include "game/data/bosses/BossBattleDatastageBase.h"
#include "game/data/saves/PlayerInfo.h"
#include "game/framework/helpers/GameHelper.h"
#include "game/home/boss/BossBattlePage.h"
#include "game/home/campaign/LevelItem.h"
#include "game/home/homepage/ActionQueue.h"
#include "game/home/routing/CurrencyPanel.h"
#include "game/home/routing/HomeRoute.h"
#include "game/home/routing/HomeServices.h"
#include "game/data/items/ItemsDatastageSave.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using game::EnumDefine;
using IDItem = game::EnumDefine::IDItem;
using IDTutorial = game::EnumDefine::IDTutorial;
using StatusNormal = game::EnumDefine::StatusNormal;
using game::HomeRoute;

// Codes 0 to 6 each have their own route; 7 and -1 lie just outside the range on either side and
// must fall back to the home page instead of failing.
TEST(HomeRouting, EveryCodeOpensOnePageAndOthersOpenTheHomePage) {
    const struct {
        int code;
        HomeRoute route;
    } cases[] = {{0, HomeRoute::Home},     {1, HomeRoute::HomeShipSlot}, {2, HomeRoute::Campaign}, {3, HomeRoute::Prebattle},
                 {4, HomeRoute::Chest},    {5, HomeRoute::Boss},         {6, HomeRoute::Endless},  {7, HomeRoute::Home},
                 {-1, HomeRoute::Home}};
    for (const auto& c : cases) EXPECT_EQ(game::HomeRouteOf(c.code), c.route) << "code " << c.code;
}

TEST(HomeRouting, OnlyTheChestTutorialsHandOutAChest) {
    EXPECT_EQ(game::TutorialChestOf(IDTutorial::OpenChest_2), IDItem::Chest_2);
    EXPECT_EQ(game::TutorialChestOf(IDTutorial::OpenChest_3), IDItem::Chest_3);
    EXPECT_EQ(game::TutorialChestOf(IDTutorial::TutorialFinish), std::nullopt);
}

// A step that records its run and completes at once, or holds its completion.
class FakeStep : public game::GameAction {
public:
    // The log is held by reference and shared by the steps of a test, so it must outlive them; the
    // order of its names is the order in which the steps ran.
    FakeStep(std::vector<std::string>& log, std::string name, bool hold) : log_(log), name_(std::move(name)), hold_(hold) {}
    void Execute(std::any, Completed onCompleted) override {
        // The name goes in before the completion is called, because completing can run the
        // following step inside that very call, and the names would otherwise come out in reverse.
        log_.push_back(name_);
        if (hold_) held = std::move(onCompleted);
        else onCompleted();
    }
    // Filled only by a holding step. Whoever has this completion decides when the queue moves on,
    // and also keeps the queue alive.
    Completed held;

private:
    std::vector<std::string>& log_;
    std::string name_;
    bool hold_;
};

TEST(StartupQueue, RunsStepsInOrderSkipsEmptyEntriesAndHoldsBehindAWaitingStep) {
    std::vector<std::string> log;
    auto daily = std::make_shared<FakeStep>(log, "daily", true);
    auto sale = std::make_shared<FakeStep>(log, "sale", false);
    bool done = false;
    // The empty entries stand at the front and between two steps, so skipping is tested both at
    // the start and after a completion.
    auto queue = game::ActionQueue::Start({nullptr, daily, nullptr, sale}, [&done] { done = true; });
    EXPECT_EQ(log, std::vector<std::string>{"daily"});  // the sale pack waits behind the daily step
    EXPECT_FALSE(done);

    std::weak_ptr<game::ActionQueue> alive = queue;
    // From here the test owns the queue no longer; only the completion kept by the daily step can
    // hold it, which the weak pointer shows.
    queue.reset();
    ASSERT_FALSE(alive.expired()) << "the held completion keeps the queue";
    // Moved into a local so that the step no longer holds it. Calling it runs the sale step and
    // the final callback at once, and clearing the local afterwards drops the last reference to
    // the queue.
    auto completion = std::move(daily->held);
    completion();
    EXPECT_EQ(log, (std::vector<std::string>{"daily", "sale"}));
    EXPECT_TRUE(done);
    completion = nullptr;
    EXPECT_TRUE(alive.expired()) << "the finished queue goes with its last completion";
}

TEST(CampaignMap, EveryFifthLevelIsABossLevelAndStarsFollowTheModesCleared) {
    // Level ids count from 0, so the fifth level is 4 and the sixtieth is 59; ids 0 and 5 are the
    // first and the sixth and therefore ordinary.
    for (int level : {4, 9, 14, 59}) EXPECT_TRUE(game::LevelItem::IsBossLevel(level)) << level;
    for (int level : {0, 3, 5, 11, 17}) EXPECT_FALSE(game::LevelItem::IsBossLevel(level)) << level;
    const struct {
        bool complete;
        int curMode;
        int stars;
    } cases[] = {{false, 0, 0}, {false, 1, 1}, {false, 2, 2}, {true, 2, 3}};
    // The open mode equals the number of modes already won, so mode 2 means two stars. Winning the
    // last mode leaves curMode at 2, and only the complete flag can light the third star.
    for (const auto& c : cases) EXPECT_EQ(game::LevelItem::LitStars(c.complete, c.curMode, 3), c.stars) << c.curMode;
}

// The star total that opens pass tiers and squads counts the campaign levels, not the tutorial's.
TEST(CampaignMap, TheStarTotalLeavesOutTheTutorialLevel) {
    using Mode = game::EnumDefine::IDGameMode;
    game::ItemsDatastageSave save;
    save.levelData.datastage = {game::LevelDataSave::Fresh(0), game::LevelDataSave::Fresh(1), game::LevelDataSave::Fresh(2),
                                game::LevelDataSave::Fresh(3)};
    save.levelData.datastage[0].curMode = Mode::Hard;
    save.levelData.datastage[1].curMode = Mode::Hard;
    save.levelData.datastage[2].curMode = Mode::Medium;
    // Level 1 at Hard gives 2, level 2 at Medium gives 1 and the fresh level 3 gives none, 3 in
    // all. Counting level 0 at Hard would make it 5.
    EXPECT_EQ(game::HomeServices::StarCollected(save), 3);
}

// Builds a boss table from the campaign level each boss asks for. The id is the row's index from
// 0, which lets the cases name the expected row by number, while the preview names count from 1.
game::BossBattleDatastageBase Bosses(std::vector<int> levelsInGame) {
    game::BossBattleDatastageBase table;
    for (std::size_t i = 0; i < levelsInGame.size(); ++i) {
        game::BossBattleBase row;
        row.id = static_cast<int>(i);
        row.levelInGame = levelsInGame[i];
        row.renderBoss = "Prefabs/BossPreview/Boss" + std::to_string(i + 1);
        table.lstDataBoss.push_back(row);
    }
    return table;
}

TEST(BossBattlePage, TheStartButtonReadsTheBossProgress) {
    const std::string yellow = "yellow", grey = "grey";
    const struct {
        const char* what;
        StatusNormal status;
        // The row of the boss table the player has reached; campaignLevel below is compared with
        // that row's levelInGame to decide whether a sleeping boss wakes.
        int levelUnLock;
        int campaignLevel;
        int bossCount;
        bool enabled;
        const char* label;
        const char* noti;
        int boss;  // the row shown, -1 for none
    } cases[] = {
        {"active", StatusNormal::Active, 0, 0, 2, true, "<sprite=\"icon_energy\" name=\"icon_energy\">10 START", "", 0},
        {"asleep", StatusNormal::Sleep, 1, 0, 2, false, "LOCK", "YOU NEED TO PASS LEVEL 30", 1},
        {"woken by the campaign", StatusNormal::Sleep, 1, 30, 2, true, "<sprite=\"icon_energy\" name=\"icon_energy\">10 START", "", 1},
        {"finished, a next row", StatusNormal::Finish, 0, 40, 2, true, "<sprite=\"icon_energy\" name=\"icon_energy\">10 START", "", 1},
        {"finished, the last row", StatusNormal::Finish, 1, 40, 2, false, "MAX", "YOU OVERCAME IT ALL", 1},
        {"no row", StatusNormal::Active, 0, 0, 0, false, "MAX", "YOU OVERCAME IT ALL", -1},
    };
    for (const auto& c : cases) {
        std::vector<int> levels = {2, 30};
        // A count of 2 keeps both rows and 0 empties the table, which gives the case without a
        // boss.
        levels.resize(c.bossCount);
        const auto bosses = Bosses(levels);
        game::PlayerInfo player;
        player.levelUnlock = c.campaignLevel;
        player.levelUnLockBoss.levelUnLock = c.levelUnLock;
        player.levelUnLockBoss.status = c.status;
        // Changes the player in place and has to run before the two reads below. A boss asleep at
        // row 1 wakes when the campaign stands at its level 30, and a finished row 0 moves on to
        // row 1; a finished last row has no successor and stays.
        game::BossBattlePage::UpdateStatus(player, bosses);
        const auto endBoss = game::BossBattlePage::EndBossOf(player.levelUnLockBoss, bosses);
        // Without a row the view gets a null pointer and shows "MAX" even though the status is
        // Active, so the missing row outweighs the status.
        const auto view = game::BossBattlePage::StartViewOf(player.levelUnLockBoss.status, endBoss ? &*endBoss : nullptr, yellow, grey);
        EXPECT_EQ(view.enabled, c.enabled) << c.what;
        EXPECT_EQ(view.label, c.label) << c.what;
        EXPECT_EQ(view.noti, c.noti) << c.what;
        // Row ids start at 0, so -1 cannot be mistaken for a boss.
        EXPECT_EQ(endBoss ? endBoss->id : -1, c.boss) << c.what;
    }
}

TEST(HomeCounters, AmountsReadShortOrGrouped) {
    // Energy is shown against its cap of 100, while coins are grouped by thousands and 1500 is not
    // shortened. The short form turns 25000 into "25K" and leaves 12 as it is.
    EXPECT_EQ(game::UICurrencyItem::AmountText(IDItem::Energy, 37), "37/100");
    EXPECT_EQ(game::UICurrencyItem::AmountText(IDItem::Coin, 1500), "1,500");
    EXPECT_EQ(game::GameHelper::ToAmount(25000, true), "25K");
    EXPECT_EQ(game::GameHelper::ToAmount(12, true), "12");
}

}  // namespace
