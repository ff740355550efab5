#include "engine/time/Clock.h"

#include <gtest/gtest.h>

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

TEST(Clock, ManualClockMovesOnlyWhenTold) {
    ManualClock clock(TicksFromCivil({2026, 3, 1, 9, 0, 0}));
    const Ticks start = clock.Now();
    clock.AdvanceSeconds(150);
    EXPECT_EQ(clock.Now() - start, 150 * kTicksPerSecond);
    clock.AdvanceDays(1);
    EXPECT_EQ(CivilFromTicks(clock.Now()).day, 2);
}
