// The windowed loop's pacing: frames done early wait for the display's next period, late ones
// start again from now, and an unknown display rate is taken as 60 Hz.
#include "engine/time/FramePacer.h"

#include <gtest/gtest.h>

namespace {

using engine::FramePacer;
using namespace std::chrono_literals;

TEST(FramePacer, EarlyFramesWaitForTheNextPeriodAndLateOnesDoNotBurst) {
    FramePacer pacer;
    pacer.SetRefreshRate(50);
    ASSERT_EQ(pacer.period(), 20ms);
    const FramePacer::Clock::time_point t0{};
    EXPECT_EQ(pacer.NextFrame(t0), t0 + 20ms);             // the first frame sets the beat
    EXPECT_EQ(pacer.NextFrame(t0 + 23ms), t0 + 40ms);      // done 3 ms into its period: waits 17
    EXPECT_EQ(pacer.NextFrame(t0 + 100ms), t0 + 100ms);    // a stall: starts at once...
    EXPECT_EQ(pacer.NextFrame(t0 + 101ms), t0 + 120ms);    // ...and the beat goes on from there
}

TEST(FramePacer, AnUnknownDisplayRateIsSixtyHertz) {
    for (int rate : {0, -5}) {
        FramePacer pacer;
        pacer.SetRefreshRate(rate);
        EXPECT_EQ(std::chrono::duration_cast<std::chrono::microseconds>(pacer.period()).count(), 16666) << rate;
    }
    FramePacer pacer;
    pacer.SetRefreshRate(144);
    EXPECT_EQ(std::chrono::duration_cast<std::chrono::microseconds>(pacer.period()).count(), 6944);
}

}  // namespace
