// The page-free rules of the chests and wheels: draws, turns, the single spin's offer, the
// countdown texts and the reward grid.
#include "engine/time/Clock.h"
#include "game/features/chests/ChestRules.h"
#include "game/features/livekit/FeatureTexts.h"
#include "game/features/wheels/WheelRules.h"

#include <gtest/gtest.h>

using namespace game;

namespace {

constexpr engine::Ticks kSecond = engine::kTicksPerSecond;

// Each slot owns a band of draws as wide as its rate, stacked in order. With 50, 30, 20 the bands
// are 0..49, 50..79 and 80..99, so the cases sit on both edges of each band. With ten nines the
// first nine slots end at 80, so 85 is in the last slot's own band, while 90 lies past every band.
// An empty rate list gives slot 0.
TEST(WheelRules, DrawsFallInTheWeightBandsAndTheRestGoesToTheLastSlot) {
    const struct {
        std::vector<int> rates;
        int r;
        int slot;
    } cases[] = {{{50, 30, 20}, 0, 0},  {{50, 30, 20}, 49, 0}, {{50, 30, 20}, 50, 1},
                 {{50, 30, 20}, 79, 1}, {{50, 30, 20}, 80, 2}, {{50, 30, 20}, 99, 2},
                 // Ten slots summing to 90: 90..99 also land on the last slot.
                 {{9, 9, 9, 9, 9, 9, 9, 9, 9, 9}, 85, 9}, {{9, 9, 9, 9, 9, 9, 9, 9, 9, 9}, 90, 9},
                 {{9, 9, 9, 9, 9, 9, 9, 9, 9, 9}, 99, 9}, {{}, 5, 0}};
    for (const auto& c : cases) EXPECT_EQ(WheelRules::GetRandomIndex(c.rates, c.r), c.slot) << "r " << c.r;
}

TEST(WheelRules, ATurnEndsThreeThenSixTurnsShortAndRestsOnTheSlot) {
    // Slot 3 of ten rests at 3 * 36 = 108 degrees. The first phase ends three turns lower, 108 -
    // 1080 = -972, and the second six turns lower, 108 - 2160 = -2052. Adding six full turns to
    // that brings it back to 108.
    const WheelRules::Turn ten = WheelRules::TurnTo(3, 10);
    EXPECT_FLOAT_EQ(ten.phase1, -972.0f);
    EXPECT_FLOAT_EQ(ten.phase2, -2052.0f);
    EXPECT_FLOAT_EQ(ten.rest, 108.0f);
    EXPECT_FLOAT_EQ(WheelRules::Normalized(ten.phase2), 108.0f) << "the wheel reads back where it rests";
    // With six slots a step is 60 degrees, so slot 5 rests at 300.
    const WheelRules::Turn six = WheelRules::TurnTo(5, 6);
    EXPECT_FLOAT_EQ(six.phase2, 300.0f - 2160.0f);
    EXPECT_FLOAT_EQ(six.rest, 300.0f);
    EXPECT_FLOAT_EQ(WheelRules::TurnTo(0, 10).rest, 0.0f);
}

// From level 6 on a draw below 3000 wins: 2999 is the last winner and 3000 the first loser. The
// hidden hour is over once now reaches hideUntil, so equal times already count as ended.
TEST(WheelRules, TheSingleSpinFollowsLevelFiveAlwaysAndLaterWinsByDrawOutsideAHiddenHour) {
    const engine::Ticks now = 1000 * kSecond;
    const engine::Ticks hidden = now + 60 * kSecond;
    const struct {
        bool raisedToFive;
        int level;
        engine::Ticks hideUntil;
        int draw;
        bool offered;
    } cases[] = {{true, 5, hidden, 9999, true},   // 4 -> 5: always, hidden hour or not
                 {false, 5, 0, 0, false},         // level 5 again: no
                 {false, 6, 0, 2999, true},       {false, 6, 0, 3000, false},
                 {false, 9, hidden, 0, false},    // a hidden hour runs
                 {false, 9, now, 0, true},        // it has just ended
                 {false, 4, 0, 0, false}};
    for (const auto& c : cases)
        EXPECT_EQ(WheelRules::OfferSingleSpin(c.raisedToFive, c.level, c.hideUntil, now, c.draw), c.offered)
            << "level " << c.level << " draw " << c.draw;
}

// Both texts drop the fraction of a second, so 90.5 seconds read as 1:30, and a negative time
// reads as zero. They differ on whole days: 25 hours and 30 seconds lose the day in TimeOfDay and
// keep it as a leading "1." in TimeSpan.
TEST(FeatureTexts, CountdownsWrapAtADayOnCardsAndCountDaysInNotices) {
    const engine::Ticks day = 86400 * kSecond;
    const struct {
        engine::Ticks ticks;
        const char* timeOfDay;
        const char* timeSpan;
    } cases[] = {{25 * 3600 * kSecond + 30 * kSecond, "01: 00: 30", "1.01:00:30"},
                 {299 * kSecond, "00: 04: 59", "00:04:59"},
                 {90 * kSecond + kSecond / 2, "00: 01: 30", "00:01:30"},
                 {2 * day, "00: 00: 00", "2.00:00:00"},
                 {-5 * kSecond, "00: 00: 00", "00:00:00"}};
    for (const auto& c : cases) {
        EXPECT_EQ(FeatureTexts::TimeOfDay(c.ticks), c.timeOfDay);
        EXPECT_EQ(FeatureTexts::TimeSpan(c.ticks), c.timeSpan);
    }
    EXPECT_EQ(FeatureTexts::Upper("Supply Crate"), "SUPPLY CRATE");
}

// The vectors are compared in order, so the chest's own quest has to come before the shared one.
// Chest_3 and Chest_Ultimate have no quest of their own and advance just the shared one.
TEST(ChestRules, OpeningsAdvanceTheirChestsQuestThenTheChestQuest) {
    using Q = EnumDefine::QuestType;
    using Id = EnumDefine::IDItem;
    EXPECT_EQ(ChestRules::QuestsOf(Id::Chest_1), (std::vector<Q>{Q::OpenChest1, Q::OpenModuleChest}));
    EXPECT_EQ(ChestRules::QuestsOf(Id::Chest_2), (std::vector<Q>{Q::OpenChest2, Q::OpenModuleChest}));
    EXPECT_EQ(ChestRules::QuestsOf(Id::Chest_3), std::vector<Q>{Q::OpenModuleChest});
    EXPECT_EQ(ChestRules::QuestsOf(Id::Chest_Ultimate), std::vector<Q>{Q::OpenModuleChest});
}

TEST(ChestRules, RewardsFillTheGridFromTheTopLeftAndANarrowGridStillPlacesThem) {
    // Four columns of 180 + 20 in 800.
    const engine::Vec2 p = ChestRules::Calculator({800, 400}, {180, 180}, {20, 20}, 5);
    EXPECT_FLOAT_EQ(p.x, 200.0f + 90.0f);
    EXPECT_FLOAT_EQ(p.y, -(200.0f + 90.0f));
    // A width of 100 does not hold even one cell of 180, yet one column is still used, so index 2
    // lands in row 2 at 2 * 200 + 90. The height of 400 does not limit the rows.
    const engine::Vec2 narrow = ChestRules::Calculator({100, 400}, {180, 180}, {20, 20}, 2);
    EXPECT_FLOAT_EQ(narrow.x, 90.0f);
    EXPECT_FLOAT_EQ(narrow.y, -(400.0f + 90.0f));
}

}  // namespace
