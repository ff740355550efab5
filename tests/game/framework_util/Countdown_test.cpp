// Countdowns on the wall clock, on interval timers and in game time, and the
// countdown that is kept in the preference store across runs.
#include "UtilTestSupport.h"

#include "engine/log/Log.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "game/framework/timers/CountDownTime.h"
#include "game/framework/timers/CountDownTimeUnScale.h"
#include "game/framework/timers/CountdownTime.h"
#include "game/framework/timers/CountdownTimeReality.h"
#include "game/framework/timers/LocalCountDown.h"
#include "game/framework/records/ValueUtils.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

using namespace game;
using util_test::ClockedApp;

namespace {

// Runs several kinds of countdown on a test app whose clock moves by RunSeconds, and checks the
// values they report, when they complete and what stops them. CountdownTime and CountDownTime are
// different classes: the first is a plain object that stops when destroyed, the second a component
// started with StartRun. LocalCountDown also writes its remaining seconds and the save time to a
// preference store, and on enabling subtracts the time that passed since. This conversion lets
// tick values be compared with tolerances in seconds.
double Seconds(engine::Ticks t) { return static_cast<double>(t) / engine::kTicksPerSecond; }

TEST(CountdownTimeReality, TicksTheTicksLeftThenZeroAndCompletesOnce) {
    ClockedApp app;
    std::vector<engine::Ticks> ticks;
    int completed = 0;
    // Multiplying before dividing keeps 3.5 s exact in integer ticks. The half second makes the
    // last step overshoot: 2.5, 1.5 and 0.5 s are left after three steps, and the fourth lands
    // past the target.
    const engine::Ticks target = app.clock().Now() + engine::kTicksPerSecond * 35 / 10;
    CountdownTimeReality count(target, [&](engine::Ticks left) { ticks.push_back(left); }, engine::kTicksPerSecond,
                               [&] { ++completed; });
    EXPECT_TRUE(ticks.empty());  // the first call comes one step later
    // Runs well past the end so that a second completion or an extra tick would be counted.
    app.RunSeconds(6.0);
    ASSERT_EQ(ticks.size(), 4u);
    // The tolerance allows for steps that fall on a frame rather than exactly on the second.
    EXPECT_NEAR(Seconds(ticks[0]), 2.5, 0.05);
    EXPECT_NEAR(Seconds(ticks[1]), 1.5, 0.05);
    EXPECT_NEAR(Seconds(ticks[2]), 0.5, 0.05);
    // The overshoot is reported as exactly 0, never as a negative rest.
    EXPECT_EQ(ticks[3], 0);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(count.IsRunning());
}

TEST(CountdownTimeReality, APastTargetStartsNothingAndAGoneCountdownCallsNothing) {
    ClockedApp app;
    int calls = 0;
    // One tick in the past is enough: the countdown does not start, and neither the tick nor the
    // completion callback runs.
    CountdownTimeReality past(app.clock().Now() - 1, [&](engine::Ticks) { ++calls; }, engine::kTicksPerSecond,
                              [&] { ++calls; });
    EXPECT_FALSE(past.IsRunning());
    {
        // Goes out of scope while running and before any frame, so its destructor has to cancel
        // the pending step, or calls would rise during the run below.
        CountdownTimeReality gone(app.clock().Now() + 10 * engine::kTicksPerSecond, [&](engine::Ticks) { ++calls; },
                                  engine::kTicksPerSecond, [&] { ++calls; });
        EXPECT_TRUE(gone.IsRunning());
    }
    // Replacing a running countdown stops the old one (a countdown button restarted).
    std::optional<CountdownTimeReality> held;
    held.emplace(app.clock().Now() + 10 * engine::kTicksPerSecond, [&](engine::Ticks) { ++calls; },
                 engine::kTicksPerSecond, nullptr);
    int fresh = 0;
    // The target is 2.5 s away. Assigning over the engaged optional has to stop the first
    // countdown, which would otherwise raise calls after one second.
    held = CountdownTimeReality(app.clock().Now() + engine::kTicksPerSecond * 25 / 10, [&](engine::Ticks) { ++fresh; },
                                engine::kTicksPerSecond, nullptr);
    app.RunSeconds(4.0);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(fresh, 3);  // 1.5 and 0.5 left, then the final 0
}

TEST(CountdownTime, StepsDownToZeroAndCompletesOnce) {
    ClockedApp app;
    std::vector<float> ticks;
    int completed = 0;
    CountdownTime count(2.0f, [&](float left) { ticks.push_back(left); }, [&] { ++completed; }, 1.0f);
    app.RunSeconds(4.0);
    // The starting 2.0 is not reported; the first value comes after one step, and the final 0.0
    // comes as a tick as well as a completion.
    EXPECT_EQ(ticks, (std::vector<float>{1.0f, 0.0f}));
    EXPECT_EQ(completed, 1);
    // A length of zero leaves nothing to step through, so the countdown is not running right after
    // construction.
    CountdownTime none(0.0f, [&](float) { ++completed; }, [&] { ++completed; }, 1.0f);
    EXPECT_FALSE(none.IsRunning());
}

TEST(CountDownTime, UpdatesTenTimesThenCompletesWithTheLengthRestored) {
    ClockedApp app;
    auto& count = app.world().CreateObject("Skill").AddComponent<CountDownTime>();
    std::vector<float> updates;
    float secondAtComplete = -1.0f;
    // Reading the seconds inside the callback shows the order at the end: the length is back at 10
    // before completion is reported, which is what lets a callback restart the count.
    count.Initialize(10.0f, [&] { secondAtComplete = count.CurrentSecond(); },
                     [&](float fraction) { updates.push_back(fraction); }, 10.0f, 1.0f);
    count.StartRun();
    app.RunSeconds(11.0);
    ASSERT_EQ(updates.size(), 10u);
    // Updates carry the fraction left after the step, so the first is 9 of 10 seconds and the last
    // is 0.
    EXPECT_FLOAT_EQ(updates.front(), 0.9f);
    EXPECT_FLOAT_EQ(updates.back(), 0.0f);
    EXPECT_FLOAT_EQ(secondAtComplete, 10.0f);
}

// The scaled count freezes with the game; the unscaled one runs on while paused.
TEST(CountDownTime, ScaledCountFreezesAtTimeScaleZeroUnscaledRunsOn) {
    ClockedApp app;
    auto& scaled = app.world().CreateObject("Scaled").AddComponent<CountDownTime>();
    auto& unscaled = app.world().CreateObject("Unscaled").AddComponent<CountDownTimeUnScale>();
    int scaledDone = 0, unscaledDone = 0;
    scaled.Initialize(2.0f, [&] { ++scaledDone; }, nullptr, 2.0f, 0.5f);
    unscaled.Initialize(2.0f, [&] { ++unscaledDone; }, nullptr, 2.0f, 0.5f);
    scaled.StartRun();
    unscaled.StartRun();
    // Set after both counts have started, so it is a running scaled count that freezes.
    app.world().time().SetTimeScale(0.0f);
    app.RunSeconds(3.0);
    EXPECT_EQ(scaledDone, 0);
    // Both counts read 2.0 here for different reasons: this one never took a step, the unscaled
    // one ran out and was put back to its length.
    EXPECT_FLOAT_EQ(scaled.CurrentSecond(), 2.0f);
    EXPECT_EQ(unscaledDone, 1);
    EXPECT_FLOAT_EQ(unscaled.CurrentSecond(), 2.0f);  // reset after completing
    app.world().time().SetTimeScale(1.0f);
    // With the scale back at 1, the 2 s count needs its full length again, and 2.5 s cover it.
    app.RunSeconds(2.5);
    EXPECT_EQ(scaledDone, 1);
}

TEST(CountDownTime, RestartFromTheCompletionCallbackKeepsCounting) {
    ClockedApp app;
    auto& count = app.world().CreateObject("Revive").AddComponent<CountDownTime>();
    int completed = 0;
    count.Initialize(1.0f, [&] {
        // Restarts after the first and second completion but not the third, so three rounds of 1 s
        // fit in the 4 s run. The count must have finished ending its own run before calling back,
        // or it would undo the restart.
        if (++completed < 3) count.ReStartRun();
    }, nullptr, 1.0f, 0.5f);
    count.StartRun();
    app.RunSeconds(4.0);
    EXPECT_EQ(completed, 3);
}

TEST(CountDownTime, MinuteSecondText) {
    struct Case {
        float seconds;
        const char* text;
    };
    // Fractions are cut, not rounded: 125.7 s gives 2 min 5 s and 59.9 s stays "00:59". Minutes do
    // not carry into hours, so 3600 s reads "60:00".
    const Case cases[] = {{125.7f, "02:05"}, {59.9f, "00:59"}, {0.0f, "00:00"}, {3600.0f, "60:00"}};
    ClockedApp app;
    auto& count = app.world().CreateObject("Text").AddComponent<CountDownTime>();
    for (const Case& c : cases) {
        count.currentSecond = c.seconds;
        EXPECT_EQ(count.GetStringMinSecond(), c.text) << c.seconds;
    }
}

// ---- LocalCountDown ----

class LocalCountDownTest : public ::testing::Test {
protected:
    // Writes the three keys as an earlier run would have left them.
    void Saved(const std::string& lastTime, int secondsLeft, int done) {
        // The prefix "Gift" matches the name that Make gives its object; "l" holds the save time
        // as text, "c" the whole seconds left and "d" the finished flag.
        store.SetString("Giftl", lastTime);
        store.SetInt("Giftc", secondsLeft);
        store.SetInt("Giftd", done);
    }
    std::string SecondsAgo(double s) {
        // The same text form the countdown saves; a negative argument gives a time in the future.
        return ValueUtils::FromDateTime(app.clock().Now() - static_cast<engine::Ticks>(s * engine::kTicksPerSecond));
    }
    // An inactive object, so the count's fields are set before it enables and restores.
    LocalCountDown& Make(int maxTime, bool isContinue) {
        engine::SceneObject& object = app.world().CreateObject("Gift");
        object.SetActive(false);
        auto& count = object.AddComponent<LocalCountDown>(&store);
        count.MaxTime = maxTime;
        count.IsContinue = isContinue;
        count.OnComplete = [this] { ++completed; };
        return count;
    }

    engine::MemoryPreferenceStore store;  // outlives the app: counts save when torn down
    ClockedApp app;
    int completed = 0;
};

TEST_F(LocalCountDownTest, RestoresTheTimeLeftAfterTheTimeAway) {
    struct Case {
        const char* name;
        bool isContinue;
        int savedLeft;      // "c"
        double away;        // seconds since the save; negative: a save time in the future
        bool done;
        double timeLeft;    // after the restore and the tick's first decrement of 1 s
        int cycles;
        int completions;
    };
    // With a cycle of 60 s: 50 saved less 20 away is 30, and the first step makes it 29. Away for
    // 70 s leaves -20, which ends a single count but puts a repeating one 20 s into its next
    // cycle: 40, then 39. Away for 200 s leaves -150, and three cycles bring it to 30, then 29.
    // Cycles passed while away are counted but do not call OnComplete.
    const Case cases[] = {
        {"resumes", false, 50, 20, false, 29, 0, 0},
        {"finished while away", false, 50, 70, true, 0, 0, 1},
        {"repeats into the next cycle", true, 50, 70, false, 39, 1, 0},
        {"several cycles passed", true, 50, 200, false, 29, 3, 0},
        {"future save time is no time away", false, 50, -500, false, 49, 0, 0},
        {"zero seconds saved means a full cycle", false, 0, 20, false, 39, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Wipes what the previous round's count saved when it was torn down.
        store.DeleteAll();
        completed = 0;
        Saved(SecondsAgo(c.away), c.savedLeft, 0);
        LocalCountDown& count = Make(60, c.isContinue);
        // Activating the object enables the count, which restores from the store at once; no frame
        // runs before the checks.
        count.gameObject().SetActive(true);
        EXPECT_EQ(count.Done(), c.done);
        EXPECT_EQ(count.IsTicking(), !c.done);
        if (!c.done) {
            EXPECT_NEAR(Seconds(count.TimeCount), c.timeLeft, 1e-3);
        }
        EXPECT_EQ(count.NumberTimeCount, c.cycles);
        EXPECT_EQ(completed, c.completions);
        // Removes the count before the next round creates another object with the same name and
        // keys.
        app.world().DestroyImmediate(count.gameObject());
    }
}

TEST_F(LocalCountDownTest, ReadsTheSaveTimeInEitherTextFormAndAnUnreadableOneAsNoTimeAway) {
    const engine::CivilTime civil = engine::CivilFromTicks(app.clock().Now() - 20 * engine::kTicksPerSecond);
    // Twelve-hour form: hours 0 and 12 both print as 12, and 13 prints as 1.
    const int hour12 = civil.hour % 12 == 0 ? 12 : civil.hour % 12;
    // This form has no fraction of a second, so the 1e-3 tolerance below holds only while the app
    // clock stands on a whole second.
    const std::string general = std::to_string(civil.month) + "/" + std::to_string(civil.day) + "/" +
                                std::to_string(civil.year) + " " + std::to_string(hour12) + ":" +
                                (civil.minute < 10 ? "0" : "") + std::to_string(civil.minute) + ":" +
                                (civil.second < 10 ? "0" : "") + std::to_string(civil.second) +
                                (civil.hour < 12 ? " AM" : " PM");
    struct Case {
        std::string lastTime;
        double timeLeft;
        bool logged;
    };
    // The unreadable text counts as no time away, so 50 s lose just the first step and give 49,
    // and the log names the key.
    const Case cases[] = {{SecondsAgo(20), 29, false}, {general, 29, false}, {"yesterday-ish", 49, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lastTime);
        engine::LogCapture log;
        store.DeleteAll();
        Saved(c.lastTime, 50, 0);
        LocalCountDown& count = Make(60, false);
        count.gameObject().SetActive(true);
        EXPECT_NEAR(Seconds(count.TimeCount), c.timeLeft, 1e-3);
        EXPECT_EQ(log.Contains("Giftl"), c.logged);
        app.world().DestroyImmediate(count.gameObject());
    }
}

TEST_F(LocalCountDownTest, SavesSecondsRoundedUpAndResumesAfterDisableAndEnable) {
    LocalCountDown& count = Make(60, false);
    count.gameObject().SetActive(true);
    EXPECT_TRUE(count.Done());  // nothing saved: finished
    count.StartCountDown(true);
    app.RunSeconds(30.5);
    ASSERT_TRUE(count.IsTicking());
    // Taken before disabling, since the saved seconds are compared with it.
    const double left = Seconds(count.TimeCount);
    EXPECT_GT(left, 28.0);
    count.gameObject().SetActive(false);
    EXPECT_FALSE(count.IsTicking());
    EXPECT_EQ(store.GetInt("Giftc"), static_cast<int>(std::ceil(left)));
    EXPECT_EQ(store.GetInt("Giftd"), 0);
    // Exact equality is possible because the saved text carries seven decimals, one per tick.
    EXPECT_EQ(ValueUtils::ToDateTime(store.GetString("Giftl")), app.clock().Now());

    // Moves the clock without running frames, so the lost ten seconds can come only from the saved
    // time.
    app.clock().AdvanceSeconds(10);
    count.gameObject().SetActive(true);
    EXPECT_TRUE(count.IsTicking());
    EXPECT_NEAR(Seconds(count.TimeCount), std::ceil(left) - 10 - 1, 1e-3);
    app.RunSeconds(25);
    EXPECT_TRUE(count.Done());
    // One completion in total, so starting out finished with nothing saved did not call
    // OnComplete.
    EXPECT_EQ(completed, 1);
}

TEST_F(LocalCountDownTest, AlmostFinishedCountIsNotSavedAsZero) {
    LocalCountDown& count = Make(60, false);
    count.gameObject().SetActive(true);
    count.StartCountDown(true);
    // Rounding down would save 0, which a restore takes as a full cycle: a count about to end
    // would start over with 60 s.
    count.TimeCount = engine::kTicksPerSecond / 4;  // a quarter second left
    // Pausing the application saves and stops the count just as disabling its object does.
    count.OnApplicationPause(true);
    EXPECT_EQ(store.GetInt("Giftc"), 1);
    EXPECT_FALSE(count.IsTicking());
}

TEST_F(LocalCountDownTest, TimeTexts) {
    struct Case {
        int seconds;
        const char* time;
        const char* full;
    };
    // GetTime leaves out zero hours and does not pad its first part, while GetTimeFull always has
    // three two-digit parts. Hours run past a day: 86400 + 3600 + 61 s is 25 h 1 min 1 s.
    const Case cases[] = {
        {3725, "1:02:05", "01:02:05"},
        {59, "0:59", "00:00:59"},
        {86400 + 3600 + 61, "25:01:01", "25:01:01"},
        {600, "10:00", "00:10:00"},
    };
    // The object stays inactive, so nothing steps TimeCount between setting it and reading the
    // texts.
    LocalCountDown& count = Make(60, false);
    for (const Case& c : cases) {
        count.TimeCount = c.seconds * engine::kTicksPerSecond;
        EXPECT_EQ(count.GetTime(), c.time) << c.seconds;
        EXPECT_EQ(count.GetTimeFull(), c.full) << c.seconds;
    }
}

}  // namespace
