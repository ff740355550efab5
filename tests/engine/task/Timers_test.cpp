// Interval timers on real time.
#include "engine/core/Application.h"
#include "engine/time/Time.h"
#include "engine/time/Timers.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

TEST(Timers, FireOnIntervalsAndNeverAfterCancel) {
    Timers timers;
    int every = 0, once = 0, selfCancelling = 0;
    TimerHandle e = timers.Every(1.0, [&] { ++every; });
    timers.After(0.5, [&] { ++once; });
    TimerHandle self;
    self = timers.Every(0.25, [&] {
        ++selfCancelling;
        timers.Cancel(self);
        timers.Every(0.1, [] {});  // added from a callback: fine
    });
    const double steps[] = {0.3, 0.6, 1.0, 1.1, 2.0, 5.0};  // 5.0: a long stall does not burst
    for (double now : steps) timers.Tick(now);
    EXPECT_EQ(every, 3);  // at 1.0, 2.0 and 5.0
    EXPECT_EQ(once, 1);
    EXPECT_EQ(selfCancelling, 1);
    EXPECT_FALSE(timers.IsActive(self));
    EXPECT_TRUE(timers.Cancel(e));
    EXPECT_FALSE(timers.Cancel(e));
    timers.Tick(100.0);
    EXPECT_EQ(every, 3);
}

TEST(Timers, RunOnRealTimeWhenTheGameIsFrozen) {
    Application app;
    int fired = 0;
    app.world().timers().Every(1.0, [&] { ++fired; });
    app.world().time().SetTimeScale(0.0f);
    app.RunFrames(125);  // a little over 2 s
    EXPECT_EQ(fired, 2);
}

}  // namespace
