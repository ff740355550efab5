// The latest time seen and the daily resets against a clock that is moved: a clock set back
// during a run is measured against what was seen, one start with the clock far ahead (or a damaged latest
// time) costs no daily reset once the clock is right, and a day counts by its whole date.
#include "DataHubFixture.h"

#include "game/data/saves/DataClock.h"
#include "game/data/shop/SpinDataSave.h"

using namespace game;
using IDItem = EnumDefine::IDItem;

namespace {

constexpr engine::Ticks kMinute = 60 * engine::kTicksPerSecond;
constexpr engine::Ticks kDay = engine::kTicksPerDay;

}  // namespace

class TimedRewards : public zx_saves::DataHubFixture {
protected:
    // Ends the run and forgets every stored record: the next Start is a new player's.
    void Fresh() {
        if (ManagerData* hub = ManagerData::Instance()) world.DestroyImmediate(hub->gameObject());
        EventDispatcher::Dispose();
        prefs.reset();
        for (const char* name : {"prefs.sqlite", "prefs.sqlite-wal", "prefs.sqlite-shm"}) std::filesystem::remove(folder / name);
        OpenStore();
    }
    // Whether the start that made `hub` reset every daily allowance.
    ::testing::AssertionResult DayReset(ManagerData& hub) {
        const bool videos = hub.playerInfo.AmountRewardVideoVictoria() == 10;
        const bool missions = Save().MissionsData().datastage[1].quests[0].process == 0;
        const bool shop = hub.buyShopDataInfo.CheckCanBuyMore(IDItem::ShopHotDeal_01, 1);
        const bool spins = Save().GetItemData<SpinDataSave>(IDItem::Spin_02)->AmountWatchAd() == 0;
        if (videos && missions && shop && spins) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "videos " << videos << ", missions " << missions << ", shop " << shop
                                             << ", spin packs " << spins;
    }
};

// A clock set back during a run: the time seen before the change still counts.
TEST_F(TimedRewards, AClockSetBackDuringARunIsMeasuredAgainstWhatWasSeen) {
    ManagerData& hub = Start();
    clock->AdvanceSeconds(3600);
    hub.Update();  // a frame at the later time
    const engine::Ticks seen = clock->Now();
    clock->Set(seen - 10 * kMinute);
    EXPECT_EQ(DataClock::ClaimTime(), seen);
    clock->Set(seen + kMinute);
    EXPECT_EQ(DataClock::ClaimTime(), seen + kMinute);
}

// A sequence of starts with the clock far ahead once and then put right: every new date of the
// right clock resets the day, and the time that was far ahead is kept aside once. A clock set back
// less than a day across midnight still resets nothing.
TEST_F(TimedRewards, AStartFarAheadCostsNoDailyResetOnceTheClockIsRight) {
    struct Step {
        const char* name;
        engine::Ticks at;  // past the first start
        bool reset;
    };
    constexpr engine::Ticks kHour = 60 * kMinute;
    const std::vector<Step> steps = {
        {"a year ahead", 365 * kDay, true},
        {"the next real day", kDay, true},
        {"the day after", 2 * kDay, true},
        {"the third day", 3 * kDay, true},
        {"later on the third day", 3 * kDay + 5 * kHour, false},
        {"set back across midnight", 3 * kDay - 11 * kHour, false},
        {"the fourth day", 4 * kDay, true},
    };
    const engine::Ticks day0 = clock->Now();
    UseTheDay(Start());
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        clock->Set(day0 + step.at);
        ManagerData& hub = Restart();
        EXPECT_EQ(static_cast<bool>(DayReset(hub)), step.reset) << DayReset(hub).message();
        EXPECT_LE(hub.LatestTimeSeen(), clock->Now() + ManagerData::kLatestTimeSeenLead);
        UseTheDay(hub);
    }
    EXPECT_TRUE(prefs->HasKey(std::string(ManagerData::kLatestTimeSeenKey) + ".corrupt"));
    EXPECT_FALSE(prefs->HasKey(std::string(ManagerData::kLatestTimeSeenKey) + ".corrupt.2"));  // kept aside once
}

TEST_F(TimedRewards, ADamagedLatestTimeInTheFarFutureIsRepairedAndKeptAside) {
    const engine::Ticks day0 = clock->Now();
    UseTheDay(Start());
    const std::string year9000 = std::to_string(engine::TicksFromCivil({9000, 1, 1, 0, 0, 0}));
    prefs->SetString(ManagerData::kLatestTimeSeenKey, year9000);
    prefs->Save();
    clock->Set(day0 + kDay);
    ManagerData& hub = Restart();
    EXPECT_EQ(hub.LatestTimeSeen(), clock->Now());
    EXPECT_EQ(prefs->GetString(std::string(ManagerData::kLatestTimeSeenKey) + ".corrupt"), year9000);
    EXPECT_TRUE(DayReset(hub));
}

// A return on the same day of a later month or year is another day.
TEST_F(TimedRewards, ADailyResetComparesWholeDates) {
    struct Case {
        const char* name;
        engine::CivilTime later;
        bool reset;
    };
    const std::vector<Case> cases = {
        {"an hour later", {2026, 3, 24, 11, 0, 0}, false},
        {"the 24th of the next month", {2026, 4, 24, 10, 0, 0}, true},
        {"the 24th of March a year later", {2027, 3, 24, 10, 0, 0}, true},
        {"the next day", {2026, 3, 25, 9, 0, 0}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clock->Set(engine::CivilTime{2026, 3, 24, 10, 0, 0});
        UseTheDay(Start());
        clock->Set(c.later);
        ManagerData& hub = Restart();
        EXPECT_EQ(static_cast<bool>(DayReset(hub)), c.reset);
        Fresh();
    }
}
