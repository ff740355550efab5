/*
 * Exercises single tweens and delayed calls through a TweenManager: values over time, callbacks,
 * loops, start values, and the ways a tween can be stopped. Setters write plain variables while
 * the manager is stepped by hand, so tests can read the result after any frame. Handles returned
 * at creation are used to control tweens later, also after the tween or its manager has gone.
 * Several tests change tweens from inside their own callbacks, where the order of work within one
 * frame matters.
 */
#include "engine/log/Log.h"
#include "engine/tween/TweenManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace engine;

namespace {

// A world with one float and one 2D value; frames step in exact binary fractions of a second.
class TweenWorld : public ::testing::Test {
protected:
    TweenManager tweens;
    float x = 0.0f;
    TVec2 pos;
    std::vector<std::string> log;

    // Sets no ease, so callers that do not choose one get the default OutQuad curve.
    Tween MoveX(float end, float duration) {
        return tweens.To<float>([this] { return x; }, [this](const float& v) { x = v; }, end, duration);
    }
    // Plays whole frames and rounds a partial one up, so 0.3 s at the default dt takes three. The
    // small margin keeps summed rounding from adding a frame at the end.
    void Run(float seconds, float dt = 0.125f) {
        for (float t = 0.0f; t < seconds - 1e-6f; t += dt) tweens.Update(dt, dt);
    }
    Tween::Callback Note(std::string what) {
        return [this, what] { log.push_back(what); };
    }
};

}  // namespace

TEST_F(TweenWorld, PlaysFromTheCurrentValueWithTheDefaultEase) {
    x = 2.0f;
    Tween t = MoveX(6.0f, 1.0f);
    Run(0.5f);
    EXPECT_FLOAT_EQ(x, 2.0f + 4.0f * 0.75f);  // OutQuad(0.5) = 0.75
    EXPECT_TRUE(t.IsPlaying());
    Run(0.5f);
    EXPECT_FLOAT_EQ(x, 6.0f);
    EXPECT_FALSE(t.IsAlive());  // killed on completion
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(TweenWorld, VectorAndColourValuesTweenPerComponent) {
    TColor colour{1.0f, 0.0f, 0.0f, 1.0f};
    tweens.To<TVec2>([this] { return pos; }, [this](const TVec2& v) { pos = v; }, TVec2{4.0f, -2.0f}, 1.0f)
        .SetEase(Ease::Linear);
    tweens.To<TColor>([&] { return colour; }, [&](const TColor& c) { colour = c; }, TColor{0.0f, 1.0f, 0.0f, 0.0f}, 1.0f)
        .SetEase(Ease::Linear);
    Run(0.25f);
    // A quarter of the way gives fractions that a float holds exactly, so exact comparison works
    // for each component here.
    EXPECT_EQ(pos, (TVec2{1.0f, -0.5f}));
    EXPECT_EQ(colour, (TColor{0.75f, 0.25f, 0.0f, 0.75f}));
}

TEST_F(TweenWorld, DelayStartCallbacksAndOrder) {
    MoveX(1.0f, 0.5f)
        .SetDelay(0.25f)
        .OnStart(Note("start"))
        .OnStepComplete(Note("step"))
        .OnComplete(Note("complete"))
        .OnKill(Note("kill"));
    Run(0.125f);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(x, 0.0f);  // nothing is written during the delay
    // Brings the time to 0.375 s, 0.125 s past the delay, so the tween has started but not
    // finished a cycle.
    Run(0.25f);
    EXPECT_EQ(log, (std::vector<std::string>{"start"}));
    EXPECT_GT(x, 0.0f);
    Run(1.0f);
    // The last cycle reports its step before completion, and the kill follows because finished
    // tweens are removed by default.
    EXPECT_EQ(log, (std::vector<std::string>{"start", "step", "complete", "kill"}));
}

TEST_F(TweenWorld, LoopTypes) {
    struct Case { LoopType type; int loops; float at; float expected; };
    // A loop count of -1 repeats without end. Yoyo at 5.25 s is in its sixth pass, which runs
    // backwards, so x is 1 - 0.25 = 0.75. Incremental at 10.5 s has ten full passes behind it and
    // is half way through the next.
    const Case cases[] = {
        {LoopType::Restart, 3, 1.5f, 0.5f},     {LoopType::Restart, 3, 3.0f, 1.0f},
        {LoopType::Yoyo, 2, 1.25f, 0.75f},      {LoopType::Yoyo, 2, 2.0f, 0.0f},
        {LoopType::Yoyo, 3, 3.0f, 1.0f},
        {LoopType::Incremental, 3, 1.5f, 1.5f}, {LoopType::Incremental, 3, 3.0f, 3.0f},
        {LoopType::Yoyo, -1, 5.25f, 0.75f},     {LoopType::Incremental, -1, 10.5f, 10.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("type " + std::to_string(static_cast<int>(c.type)) + " loops " + std::to_string(c.loops) +
                     " at " + std::to_string(c.at));
        x = 0.0f;
        int steps = 0;
        Tween t = MoveX(1.0f, 1.0f).SetEase(Ease::Linear).SetLoops(c.loops, c.type).OnStepComplete([&] { ++steps; });
        Run(c.at);
        EXPECT_NEAR(x, c.expected, 1e-5f);
        EXPECT_EQ(steps, static_cast<int>(c.at));
        // Endless tweens would otherwise go on writing x in the next case and call a callback
        // whose counter no longer exists.
        t.Kill();
    }
}

TEST_F(TweenWorld, OneLongFrameStillFiresEveryCycleWithItsEndValue) {
    std::vector<float> seen;
    // The callback records x itself, so the end value of each cycle must be written before its
    // step is reported. The single 10 s frame covers all three cycles of 0.25 s.
    MoveX(1.0f, 0.25f).SetEase(Ease::Linear).SetLoops(3, LoopType::Incremental).OnStepComplete([&] { seen.push_back(x); });
    tweens.Update(10.0f, 10.0f);
    EXPECT_EQ(seen, (std::vector<float>{1.0f, 2.0f, 3.0f}));
    EXPECT_EQ(x, 3.0f);
}

TEST_F(TweenWorld, RelativeAndFromValues) {
    x = 2.0f;
    // The 3 is now a distance and not a destination: 2 + 3 = 5.
    MoveX(3.0f, 1.0f).SetRelative();
    Run(1.0f);
    EXPECT_FLOAT_EQ(x, 5.0f);

    x = 10.0f;  // From(): jumps to the given value at once and plays back to the current one
    MoveX(0.0f, 1.0f).SetEase(Ease::Linear).From();
    EXPECT_EQ(x, 0.0f);
    Run(0.5f);
    EXPECT_FLOAT_EQ(x, 5.0f);
    Run(0.5f);
    EXPECT_FLOAT_EQ(x, 10.0f);

    x = 10.0f;  // From(value): a fixed start, written at once
    MoveX(20.0f, 1.0f).SetEase(Ease::Linear).From(-4.0f);
    EXPECT_EQ(x, -4.0f);
    Run(0.5f);
    // Half way from -4 to 20 is -4 + 12 = 8.
    EXPECT_FLOAT_EQ(x, 8.0f);

    LogCapture capture;
    // The previous tween is only half done, but no further Update runs in this test, so it cannot
    // disturb x.
    x = 1.0f;
    // The start value must have the tween's own value type. The float -4.0f above is accepted, and
    // no conversion from double is attempted.
    MoveX(2.0f, 1.0f).From(3.0);  // a double on a float tween: refused with an error line
    EXPECT_EQ(x, 1.0f);
    EXPECT_TRUE(capture.Contains("From(value) ignored"));
}

TEST_F(TweenWorld, UnscaledTweensRunWhileTheTimeScaleIsZero) {
    float scaled = 0.0f, unscaled = 0.0f;
    tweens.To<float>([&] { return scaled; }, [&](const float& v) { scaled = v; }, 1.0f, 1.0f);
    // SetUpdate(true) makes the tween follow the second argument of Update, and the last argument
    // of DelayedCall does the same for calls. Eight frames of 0.125 s then give one unscaled
    // second and no scaled time.
    tweens.To<float>([&] { return unscaled; }, [&](const float& v) { unscaled = v; }, 1.0f, 1.0f).SetUpdate(true);
    bool called = false;
    tweens.DelayedCall(0.5f, [&] { called = true; }, true);
    for (int i = 0; i < 8; ++i) tweens.Update(0.0f, 0.125f);
    EXPECT_EQ(scaled, 0.0f);
    EXPECT_EQ(unscaled, 1.0f);
    EXPECT_TRUE(called);
}

TEST_F(TweenWorld, DelayedCallFiresOnceAndCanBeCancelled) {
    int calls = 0, cancelled = 0;
    tweens.DelayedCall(0.5f, [&] { ++calls; });
    Tween never = tweens.DelayedCall(0.5f, [&] { ++cancelled; });
    Run(0.375f);
    EXPECT_EQ(calls, 0);
    // The handle of a delayed call works like that of a tween, so killing it before 0.5 s cancels
    // the call.
    never.Kill();
    Run(2.0f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(cancelled, 0);
    tweens.Update(0.0f, 0.0f);
}

TEST_F(TweenWorld, ADeadTargetKillsItsTweensSilently) {
    // The predicates hold their own shared copies of the flag, so it stays valid for as long as
    // the tweens keep them.
    auto alive = std::make_shared<bool>(true);
    int writes = 0;
    Tween t = tweens.To<float>([&] { return x; }, [&](const float& v) { x = v; ++writes; }, 1.0f, 1.0f)
                  .SetTarget(&x, [alive] { return *alive; })
                  .OnUpdate(Note("update"))
                  .OnComplete(Note("complete"))
                  .OnKill(Note("kill"));
    Sequence s = tweens.CreateSequence();
    // A tween inside a sequence must check its own target too, as it adds to the same write
    // counter.
    s.Append(tweens.To<float>([&] { return pos.x; }, [&](const float& v) { pos.x = v; ++writes; }, 1.0f, 1.0f)
                 .SetTarget(&pos, [alive] { return *alive; }));
    Run(0.25f);
    const int before = writes;
    // Makes sure both the setter and the count work before the target dies. With no writes at all,
    // the comparison below would prove nothing.
    ASSERT_GT(before, 0);
    EXPECT_TRUE(tweens.IsTweening(&x));
    *alive = false;
    Run(2.0f);
    EXPECT_EQ(writes, before);  // never touched again
    EXPECT_FALSE(t.IsAlive());
    EXPECT_FALSE(tweens.IsTweening(&x));
    // Compares the log with a list of the same length made of updates alone, so a single other
    // entry fails the test.
    EXPECT_EQ(log, std::vector<std::string>(log.size(), "update"));  // no complete, no kill
}

TEST_F(TweenWorld, KillByTargetWithAndWithoutCompleting) {
    float y = 0.0f;
    int completes = 0;
    MoveX(1.0f, 1.0f).SetTarget(&x).OnComplete([&] { ++completes; });
    tweens.To<float>([&] { return y; }, [&](const float& v) { y = v; }, 1.0f, 1.0f).SetTarget(&y).OnComplete([&] {
        ++completes;
    });
    Run(0.25f);
    // Passing true completes the tween first, which writes the end value and fires OnComplete.
    // With false, y stays wherever it was. The return value is the number of tweens killed, so a
    // repeated call for the same target gives 0.
    EXPECT_EQ(tweens.KillByTarget(&x, true), 1);
    EXPECT_EQ(x, 1.0f);
    const float yBefore = y;
    EXPECT_EQ(tweens.KillByTarget(&y, false), 1);
    Run(1.0f);
    EXPECT_EQ(y, yBefore);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(tweens.KillByTarget(&y), 0);
}

TEST_F(TweenWorld, IdsPauseAndKillAll) {
    float a = 0.0f, b = 0.0f;
    // Ids may be numbers or strings, and each kill below must reach just the tween with the
    // matching id.
    tweens.To<float>([&] { return a; }, [&](const float& v) { a = v; }, 1.0f, 1.0f).SetId(7);
    tweens.To<float>([&] { return b; }, [&](const float& v) { b = v; }, 1.0f, 1.0f).SetId("hud");
    EXPECT_EQ(tweens.PauseAll(), 2);
    Run(0.5f);
    EXPECT_EQ(a + b, 0.0f);
    tweens.PlayAll();
    Run(0.25f);
    EXPECT_EQ(tweens.KillById(7), 1);
    EXPECT_EQ(tweens.KillById("hud"), 1);
    EXPECT_EQ(tweens.KillById("hud"), 0);
    MoveX(1.0f, 1.0f);
    // The two tweens with ids are already gone, so the new one is all that is left to count.
    EXPECT_EQ(tweens.KillAll(), 1);
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(TweenWorld, HandleControlsAndDeadHandles) {
    Tween t = MoveX(1.0f, 1.0f).SetEase(Ease::Linear).SetAutoKill(false).OnKill(Note("kill"));
    Run(0.5f);
    t.Pause();
    Run(0.5f);
    EXPECT_FLOAT_EQ(x, 0.5f);
    t.Play();
    t.Complete();
    EXPECT_EQ(x, 1.0f);
    EXPECT_TRUE(t.IsComplete());  // waits at its end instead of dying
    // Restart writes the start value at once and sets the completed tween playing again.
    t.Restart();
    EXPECT_EQ(x, 0.0f);
    Run(0.25f);
    EXPECT_FLOAT_EQ(x, 0.25f);
    t.Kill();
    // From here on the handle is dead. The repeated kill, the completion and the restart must do
    // nothing, which the single log entry confirms.
    t.Kill();
    t.Complete();
    t.Restart();
    EXPECT_EQ(log, (std::vector<std::string>{"kill"}));
    EXPECT_FALSE(t.IsAlive());
    Tween empty;
    empty.Kill();
    EXPECT_FALSE(empty.IsAlive());

    Tween orphan;
    {
        // The inner scope destroys the manager while the handle lives on, so the handle must be
        // able to tell that its manager has gone.
        TweenManager other;
        orphan = other.DelayedCall(1.0f, [] {});
        EXPECT_TRUE(orphan.IsAlive());
    }
    orphan.Kill(true);  // its manager is gone: nothing happens
    EXPECT_FALSE(orphan.IsAlive());
}

TEST_F(TweenWorld, KillingAndCreatingFromCallbacksIsSafe) {
    // Declared before the callbacks that use them: the lambdas capture these handles by reference
    // and see the values assigned later.
    Tween second, third;
    int created = 0;
    // The first tween kills a later one, an earlier-made one is killed by the later, and
    // new tweens made inside callbacks start in the next frame.
    Tween first = MoveX(1.0f, 1.0f).OnUpdate([&] {
        second.Kill();
        tweens.DelayedCall(0.0f, [&] { ++created; });
    });
    float y = 0.0f;
    second = tweens.To<float>([&] { return y; }, [&](const float& v) { y = v; }, 1.0f, 1.0f);
    third = tweens.DelayedCall(0.375f, [&] {
        first.Kill();
        tweens.KillAll();
    });
    tweens.Update(0.125f, 0.125f);
    EXPECT_FALSE(second.IsAlive());
    // The first tween runs earlier in the frame and kills the second before it writes anything.
    EXPECT_EQ(y, 0.0f);
    EXPECT_EQ(created, 0);
    // The zero-delay call made in the first frame fires in the second. In the third, at 0.375 s,
    // the delayed call kills the first tween and then everything else, including calls created but
    // not yet fired, so the count ends at zero.
    Run(0.5f);
    EXPECT_FALSE(first.IsAlive());
    EXPECT_GE(created, 1);
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(TweenWorld, KilledInItsOwnUpdateNeverCompletes) {
    Tween self;
    self = MoveX(1.0f, 0.25f).OnUpdate([&] { self.Kill(); }).OnComplete(Note("complete")).OnKill(Note("kill"));
    // Although this frame carries the tween past its 0.25 s, the update callback runs before
    // completion is reported, so its kill leaves just the kill entry.
    tweens.Update(1.0f, 1.0f);  // the very frame that finishes it
    EXPECT_EQ(log, (std::vector<std::string>{"kill"}));
    // A callback that replaces itself while running keeps the replacement.
    int replaced = 0;
    Tween swap;
    swap = MoveX(2.0f, 1.0f).OnUpdate([&] { swap.OnUpdate([&] { ++replaced; }); });
    Run(0.5f);
    // Of the four frames the first installs the replacement, and the other three call it.
    EXPECT_EQ(replaced, 3);
}

TEST_F(TweenWorld, NestedUpdateIsRefused) {
    LogCapture capture;
    MoveX(1.0f, 1.0f).OnUpdate([&] { tweens.Update(1.0f, 1.0f); });
    Run(0.25f);
    // The expected value is OutQuad at 0.25, so just the outer frames count. An accepted inner
    // step of 1 s would already have finished the tween.
    EXPECT_FLOAT_EQ(x, 1.0f - 0.75f * 0.75f);
    EXPECT_TRUE(capture.Contains("Update called from inside"));
}
