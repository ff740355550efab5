/*
 * Checks the conversion between calendar dates and tick counts in both directions, along with the
 * limits past which it fails and a clock that is advanced by hand. The throwing and the
 * optional-returning conversions get the same bad input, so the two forms must agree on what
 * counts as a date.
 */
#include "engine/time/Clock.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

using namespace engine;

TEST(Clock, CivilRoundTripsAndKnownEpochs) {
    struct Case { CivilTime t; Ticks ticks; };
    const Case cases[] = {
        {{1, 1, 1, 0, 0, 0}, 0},
        {{1970, 1, 1, 0, 0, 0}, 621355968000000000},   // the Unix epoch in these ticks
        {{2000, 2, 29, 23, 59, 59, 500}, 630874655995000000},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TicksFromCivil(c.t), c.ticks);
        EXPECT_EQ(CivilFromTicks(c.ticks), c.t);
    }
    EXPECT_EQ((CivilTime{2026, 12, 18}).DayOfWeek(), 5);  // a Friday
}

TEST(Clock, DatesOutsideTheCalendarAreErrorsNotOtherDates) {
    // Each entry breaks one field, including hour 24, second 60 and millisecond 1000, which must
    // not roll over into the next unit. 1900 is divisible by 100 but not by 400, so it has no 29
    // February.
    const CivilTime invalid[] = {
        {1900, 2, 29}, {2026, 13, 1}, {2026, 0, 1},      {2026, 4, 31},         {0, 12, 31},
        {10000, 1, 1}, {2026, 1, 0},  {2026, 1, 1, 24}, {2026, 1, 1, 0, 60}, {2026, 1, 1, 0, 0, 0, 1000},
    };
    for (const CivilTime& t : invalid) {
        EXPECT_EQ(TryTicksFromCivil(t), std::nullopt) << t.year << "-" << t.month << "-" << t.day;
        EXPECT_THROW(TicksFromCivil(t), std::out_of_range) << t.year << "-" << t.month << "-" << t.day;
    }
    EXPECT_THROW(DaysFromCivil(1900, 2, 29), std::out_of_range);
    EXPECT_EQ(TryTicksFromCivil({2000, 2, 29}), TicksFromCivil({2000, 2, 29}));  // a leap century
    // A millisecond is 10,000 ticks, so the last one of the calendar begins 9,999 ticks before
    // kMaxTicks.
    EXPECT_EQ(TryTicksFromCivil({9999, 12, 31, 23, 59, 59, 999}), kMaxTicks - 9'999);

    EXPECT_EQ(TryCivilFromTicks(kMaxTicks), (CivilTime{9999, 12, 31, 23, 59, 59, 999}));
    for (const Ticks ticks : {Ticks{-1}, kMaxTicks + 1, std::numeric_limits<Ticks>::min()}) {
        EXPECT_EQ(TryCivilFromTicks(ticks), std::nullopt) << ticks;
        EXPECT_THROW(CivilFromTicks(ticks), std::out_of_range) << ticks;
    }
}

TEST(Clock, ManualClockMovesOnlyWhenTold) {
    ManualClock clock(TicksFromCivil({2026, 3, 1, 9, 0, 0}));
    const Ticks start = clock.Now();
    clock.AdvanceSeconds(150);
    EXPECT_EQ(clock.Now() - start, 150 * kTicksPerSecond);
    clock.AdvanceDays(1);
    EXPECT_EQ(CivilFromTicks(clock.Now()).day, 2);
}
