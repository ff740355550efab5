// Progress: the campaign unlock at its boundary, difficulties and first wins, the boss-battle
// ladder, the profile's daily video refill, missions, and the daily resets of the feature
// records.
#include "DataHubFixture.h"

#include "game/data/bosses/BossBattleBase.h"
#include "game/data/shop/LocalShopDataSave.h"
#include "game/data/shop/ShopsDataBase.h"
#include "game/data/shop/SpinDataSave.h"
#include "game/data/shop/SpinDatastageSave.h"

using namespace game;
using IDItem = EnumDefine::IDItem;
using IDGameMode = EnumDefine::IDGameMode;
using StatusNormal = EnumDefine::StatusNormal;

class Progress : public zx_saves::DataHubFixture {};

TEST_F(Progress, WinningTheLastCampaignLevelUnlocksNothingBeyondIt) {
    ManagerData& hub = Start();
    // The shipped level table is replaced by a small one, so the boundary checked below does not
    // move when levels are added.
    hub.dataBase.levelData.datastage.clear();
    for (int id = 0; id <= 3; ++id) {  // the tutorial level and campaign levels 0..2
        LevelData level;
        level.id = id;
        hub.dataBase.levelData.datastage.push_back(level);
    }
    // Four rows count as 3 because the tutorial row is left out; the highest campaign index that
    // can be unlocked is therefore 2.
    ASSERT_EQ(hub.CampaignLevelCount(), 3);
    struct Case {
        int levelDone;
        bool raised;
        int unlockAfter;
    };
    // The cases run in order on one profile. Winning 0 raises the unlock to 1 and winning 0 again
    // raises nothing; winning 1 raises it to 2. Winning 2, the last level, or 5, which is past the
    // table, leaves it at 2.
    for (const Case& c : {Case{0, true, 1}, Case{0, false, 1}, Case{1, true, 2}, Case{2, false, 2}, Case{5, false, 2}}) {
        EXPECT_EQ(hub.UpgradeLevelUnlock(c.levelDone, 1), c.raised) << c.levelDone;
        EXPECT_EQ(hub.playerInfo.LevelUnlock(), c.unlockAfter) << c.levelDone;
    }
    EXPECT_FALSE(hub.playerInfo.UpgradeLevelUnlock(1, 5, hub.CampaignLevelCount()));  // never past the last level
}

TEST_F(Progress, DifficultiesOpenInTurnAndFirstWinsCountTheirAttempts) {
    Start();
    LevelDataSave& level = *Save().LevelData().GetItemData(1);
    // UpCurMode returns the difficulty that is open after the win. Winning Easy opens Medium,
    // Medium opens Hard, and Hard has nothing above it, so it returns itself.
    EXPECT_EQ(level.UpCurMode(IDGameMode::Easy), IDGameMode::Medium);
    EXPECT_EQ(level.UpCurMode(IDGameMode::Easy), IDGameMode::Medium);  // a replay changes nothing
    EXPECT_EQ(level.UpCurMode(IDGameMode::Medium), IDGameMode::Hard);
    EXPECT_EQ(level.UpCurMode(IDGameMode::Hard), IDGameMode::Hard);
    EXPECT_TRUE(level.Complete());

    FirtWinData& easy = *level.FirstWins().GetItemData(IDGameMode::Easy);
    easy.Upcount(1);
    easy.Upcount(1);
    easy.Upcount(1);
    // Three counted attempts make this win the fourth. Once the record is won, a further Upcount
    // returns the same 4, so later replays do not change the number of attempts the first win
    // took.
    EXPECT_EQ(easy.Win(), 4);
    EXPECT_EQ(easy.Upcount(1), 4);
    // First wins are kept per level: the win on level 1 must not show on level 2.
    EXPECT_FALSE(Save().LevelData().GetItemData(2)->FirstWins().GetItemData(IDGameMode::Easy)->win);

    // A level the save does not know yet gets a fresh record that stays.
    const std::size_t before = Save().LevelData().datastage.size();
    EXPECT_EQ(Save().LevelData().GetItemData(99)->CurMode(), IDGameMode::Easy);
    EXPECT_EQ(Save().LevelData().datastage.size(), before + 1);
}

TEST_F(Progress, TheBossLadderSleepsUntilTheCampaignReachesTheNextBattle) {
    ManagerData& hub = Start();
    BossBattleDatastageBase bosses;
    // A small ladder of its own: battle 0 needs campaign level 0 and battle 1 needs level 4.
    for (auto [id, levelInGame] : {std::pair{0, 0}, std::pair{1, 4}}) {
        BossBattleBase row;
        row.id = id;
        row.levelInGame = levelInGame;
        bosses.lstDataBoss.push_back(row);
    }
    PlayerInfo& profile = hub.playerInfo;
    profile.levelUnlock = 2;
    // Beating battle 0 moves the ladder to 1 at once, but battle 1 needs level 4 and the campaign
    // stands at 2, so it is left asleep.
    profile.UpgradeLevelUnlockBoss(bosses);
    EXPECT_EQ(profile.levelUnLockBoss.levelUnLock, 1);
    EXPECT_EQ(profile.levelUnLockBoss.status, StatusNormal::Sleep);
    // Refreshing the status with the campaign still at 2 must not wake the battle.
    profile.levelUnLockBoss.UpDateSatus(profile.levelUnlock, bosses);
    EXPECT_EQ(profile.levelUnLockBoss.status, StatusNormal::Sleep);
    // Reaching exactly level 4 is enough. The status changes when UpDateSatus runs, not when
    // levelUnlock is written.
    profile.levelUnlock = 4;
    profile.levelUnLockBoss.UpDateSatus(profile.levelUnlock, bosses);
    EXPECT_EQ(profile.levelUnLockBoss.status, StatusNormal::Active);
    profile.UpgradeLevelUnlockBoss(bosses);  // the last battle: the ladder stays on it, beaten
    EXPECT_EQ(profile.levelUnLockBoss.levelUnLock, 1);
    EXPECT_EQ(profile.levelUnLockBoss.status, StatusNormal::Finish);
    // The next boss at exactly the unlocked campaign level is awake at once.
    BossBattleBase third;
    third.id = 2;
    third.levelInGame = 6;
    bosses.lstDataBoss.push_back(third);
    // The ladder was finished on battle 1. With a row after it, the next upgrade moves on to 2,
    // and since 6 reaches the needed 6 the battle skips the Sleep state.
    profile.levelUnlock = 6;
    profile.UpgradeLevelUnlockBoss(bosses);
    EXPECT_EQ(profile.levelUnLockBoss.levelUnLock, 2);
    EXPECT_EQ(profile.levelUnLockBoss.status, StatusNormal::Active);
}

TEST_F(Progress, DailyResetsRunOnTheFirstStartOfADay) {
    ManagerData& hub = Start();
    // A fresh profile holds 10 of these videos, so 7 are left, which the same-day restart below
    // must still show.
    hub.playerInfo.AddAmountRewardVideoVictoria(-3);
    hub.buyShopDataInfo.AddTurnBuy(IDItem::ShopHotDeal_01, 1);
    Save().GetItemData<SpinDataSave>(IDItem::Spin_02)->AddAmountWatch(4);
    Save().GetItemData<SpinDataSave>(IDItem::Spin_02)->AddAmountWatchBuyDone(2);
    const int online = Save().OnlineRewardsDatastage().CurID();
    // UpTime moves the gift chain on, so CurID no longer equals the id stored in online; the
    // restarts below compare against that id.
    Save().OnlineRewardsDatastage().UpTime(hub.dataBase.onlineRewardsDatastage, clock->Now());
    // These references belong to the first run. After a restart the test goes through Save() again
    // to reach the newly loaded records.
    MissionDataSave& daily = Save().MissionsData().datastage[1];      // "Spend coins", a daily mission
    MissionDataSave& achievement = Save().MissionsData().datastage[8];  // "Spend gems", an achievement
    // Spending is a negative amount, and the missions count its size: -300 coins become 300
    // progress.
    Save().AddItemSoftData(IDItem::Coin, -300, "test", false);
    Save().AddItemSoftData(IDItem::Gem, -4, "test", false);
    EXPECT_EQ(daily.quests[0].process, 300);
    EXPECT_EQ(achievement.quests[0].process, 4);
    hub.Save();

    clock->AdvanceSeconds(3600);  // the same day: nothing resets
    ManagerData& same = Restart();
    EXPECT_EQ(same.playerInfo.AmountRewardVideoVictoria(), 7);
    EXPECT_FALSE(same.buyShopDataInfo.CheckCanBuyMore(IDItem::ShopHotDeal_01, 1));
    EXPECT_EQ(Save().GetItemData<SpinDataSave>(IDItem::Spin_02)->AmountWatchAd(), 4);
    EXPECT_NE(Save().OnlineRewardsDatastage().CurID(), online);
    EXPECT_EQ(Save().MissionsData().datastage[1].quests[0].process, 300);
    same.Save();

    clock->AdvanceDays(1);  // the next day
    ManagerData& next = Restart();
    EXPECT_EQ(next.playerInfo.AmountRewardVideoVictoria(), 10);
    EXPECT_TRUE(next.buyShopDataInfo.CheckCanBuyMore(IDItem::ShopHotDeal_01, 1));
    // The two counters of one spin record part here: the watched count goes back to 0 while the
    // bought count keeps its 2.
    EXPECT_EQ(Save().GetItemData<SpinDataSave>(IDItem::Spin_02)->AmountWatchAd(), 0);
    EXPECT_EQ(Save().GetItemData<SpinDataSave>(IDItem::Spin_02)->AmountWatchBuyDone(), 2);  // kept
    EXPECT_EQ(Save().OnlineRewardsDatastage().CurID(), online);  // the chain starts again
    EXPECT_EQ(Save().MissionsData().datastage[1].quests[0].process, 0);
    EXPECT_EQ(Save().MissionsData().datastage[8].quests[0].process, 4);  // achievements are never wiped
    // The restarted run hears progress through its own loaded record.
    Save().AddItemSoftData(IDItem::Coin, -50, "test", false);
    EXPECT_EQ(Save().MissionsData().datastage[1].quests[0].process, 50);
    // Takes one from the refilled 10. Together with the 50 coins just spent this marks the new day
    // as partly used, so a second reset would show as 10 and 0 instead of 9 and 50.
    next.playerInfo.AddAmountRewardVideoVictoria(-1);
    next.Save();

    clock->AdvanceSeconds(3600);  // a second start on that later day: the resets stored their day
    ManagerData& second = Restart();
    EXPECT_EQ(second.playerInfo.AmountRewardVideoVictoria(), 9);
    EXPECT_EQ(Save().MissionsData().datastage[1].quests[0].process, 50);
}

// The clock moved back and forth: each day's allowances come once, on the first start that
// reads a time later than any seen before.
TEST_F(Progress, MovingTheClockBackAndForthNeverGrantsADaysAllowancesTwice) {
    // The steps are offsets in engine ticks from the fixture's starting time, so they do not
    // depend on which date that is.
    const engine::Ticks day1 = clock->Now();
    const engine::Ticks hour = 3600 * engine::kTicksPerSecond;
    // Each run uses part of the day.
    UseTheDay(Start());
    struct Step {
        const char* name;
        engine::Ticks at;
        bool newDay;  // the day's allowances come back
    };
    // A grant needs a day later than the latest one already granted. "Forward to the second day
    // again" reads two hours past the earlier visit, yet gives nothing because that day has had
    // its grant. The third day grants again, and the return to the second day after it does not.
    const std::vector<Step> steps = {
        {"the next day", day1 + engine::kTicksPerDay, true},
        {"back to the first day", day1 + hour, false},
        {"forward to the second day again", day1 + engine::kTicksPerDay + 2 * hour, false},
        {"back two days", day1 - engine::kTicksPerDay, false},
        {"the third day", day1 + 2 * engine::kTicksPerDay, true},
        {"back to the second day", day1 + engine::kTicksPerDay + 3 * hour, false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        clock->Set(step.at);
        ManagerData& hub = Restart();
        // Without a grant the numbers are those UseTheDay left in the previous run: 7 videos, 300
        // coins of progress, the deal used up and 4 spins watched.
        EXPECT_EQ(hub.playerInfo.AmountRewardVideoVictoria(), step.newDay ? 10 : 7);
        EXPECT_EQ(Save().MissionsData().datastage[1].quests[0].process, step.newDay ? 0 : 300);
        EXPECT_EQ(hub.buyShopDataInfo.CheckCanBuyMore(IDItem::ShopHotDeal_01, 1), step.newDay);
        EXPECT_EQ(Save().GetItemData<SpinDataSave>(IDItem::Spin_02)->AmountWatchAd(), step.newDay ? 0 : 4);
        // Runs after steps without a grant as well, so it must leave the same marks either way:
        // several such steps follow one another and expect the same numbers.
        UseTheDay(hub);
    }
}

TEST_F(Progress, AStoredResetTimeOutsideTheCalendarCountsAsAnotherDay) {
    ManagerData& hub = Start();
    // A moment after the hub's start, so the clock guard lets the reset run.
    const engine::Ticks now = clock->Now() + 1;
    // One tick below zero and one past the largest tick: neither can be turned into a calendar
    // date to compare with today.
    for (const engine::Ticks stored : {engine::Ticks{-1}, engine::kMaxTicks + 1}) {
        SpinDatastageSave spins(hub.dataBase, now - engine::kTicksPerDay);
        // Replaces the time set by the constructor, as if it had been loaded; FinishLoadData then
        // has to treat it as another day and store now in its place.
        spins.targetTimeReset = stored;
        spins.FinishLoadData(now);
        EXPECT_EQ(spins.targetTimeReset, now) << stored;
    }
}

TEST_F(Progress, TheDailyLoginIsDueEvery24HoursWithoutSkippingDays) {
    ManagerData& hub = Start();
    DailyLoginInfo& login = hub.dailyRewardInfor;
    int day = -1;
    EXPECT_TRUE(login.HasRewards(day, clock->Now()));  // a fresh record is due at once
    EXPECT_EQ(day, 0);
    login.OnClaimed(clock->Now());
    clock->AdvanceSeconds(23 * 3600);
    // An hour short of the 24 since the claim. The out parameter is written on a refusal too: it
    // goes from 0 back to -1.
    EXPECT_FALSE(login.HasRewards(day, clock->Now()));
    EXPECT_EQ(day, -1);
    clock->AdvanceDays(3);
    EXPECT_TRUE(login.HasRewards(day, clock->Now()));
    // Three days and 23 hours have passed since the claim, yet the next reward is day 1: missed
    // days are not skipped over.
    EXPECT_EQ(day, 1);
}

TEST_F(Progress, TheSalePacksStartWithTheFirstQueueAndABuyEndsThePackAtMidnight) {
    ManagerData& hub = Start();
    const LocalShopDataSave& sale = hub.localShopDataSave;
    EXPECT_EQ(sale.CurQueue(), 1);
    EXPECT_EQ(sale.CurPack(), 1);
    // The lookup returns the common base type, so the cast is checked before the queue tables are
    // read through it.
    const auto* shops = dynamic_cast<const ShopsDataBase*>(hub.dataBase.GetItemDatastage(EnumDefine::ItemType::Shop));
    ASSERT_NE(shops, nullptr);
    const int hours = shops->GetShopQueue(1)->GetShopData(1)->SaleTime();
    // The first pack starts at the time of the first start and runs for the hours its table row
    // gives; both sides are in ticks.
    EXPECT_EQ(sale.PackFinishTime() - clock->Now(), static_cast<engine::Ticks>(hours) * 3600 * engine::kTicksPerSecond);
    clock->AdvanceSeconds(1);
    EXPECT_TRUE(sale.HasPackToShow(clock->Now()));

    int events = 0;
    EventDispatcher::Instance()->AddListener<StructDefine::OnBuyLocalShopSale>([&] { ++events; });
    // Buying ends pack 1 at once, but pack 2 starts at the next midnight, 11 March 2026. Until
    // then there is no pack to show, though CurPack already says 2.
    hub.localShopDataSave.OnBuyCompleted(shops, clock->Now());
    EXPECT_EQ(events, 1);
    EXPECT_EQ(sale.CurPack(), 2);
    EXPECT_EQ(sale.PackStartTime(), engine::TicksFromCivil({2026, 3, 11, 0, 0, 0}));
    EXPECT_FALSE(sale.HasPackToShow(clock->Now()));
    EXPECT_EQ(LocalShopDataSave::FormatTime(engine::TicksFromCivil({2026, 3, 11, 0, 0, 0})), "11/03/2026 00:00:00");
    // The text has the right form, but February has no 31st, so the date itself is refused.
    EXPECT_EQ(LocalShopDataSave::ParseTime("31/02/2026 10:00:00"), 0);  // unreadable: the earliest time

    hub.Save();
    ManagerData& again = Restart();
    EXPECT_EQ(again.localShopDataSave.CurPack(), 2);
    EXPECT_EQ(again.localShopDataSave.PackStartTime(), engine::TicksFromCivil({2026, 3, 11, 0, 0, 0}));

    // After the last queue comes queue 2, never the first-time queue 1.
    const auto* table = dynamic_cast<const ShopsDataBase*>(again.dataBase.GetItemDatastage(EnumDefine::ItemType::Shop));
    ASSERT_NE(table, nullptr);
    // With a single queue there would be no queue 2 to come back to, and the checks below would
    // mean nothing.
    ASSERT_GE(table->QueueLength(), 2);
    // Puts the sale on the last queue but one: the first NextQueue reaches the last queue, the
    // second wraps round to 2.
    again.localShopDataSave.cq = table->QueueLength() - 1;
    again.localShopDataSave.NextQueue(table, clock->Now());
    EXPECT_EQ(again.localShopDataSave.CurQueue(), table->QueueLength());
    again.localShopDataSave.NextQueue(table, clock->Now());
    EXPECT_EQ(again.localShopDataSave.CurQueue(), 2);
}
