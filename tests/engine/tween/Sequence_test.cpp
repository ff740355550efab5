/*
 * Builds sequences out of tweens, intervals and callbacks and checks when the parts run, in what
 * order, and what values they leave behind. The SequenceWorld fixture supplies two floats to
 * animate and a log that callbacks append to, so a test can compare the whole course of events
 * with an expected list. Most scenarios are built first, then stepped with Run or pushed through
 * in one huge frame. The rest cover loops, nesting, killing from callbacks and edits that must be
 * refused.
 */
#include "engine/log/Log.h"
#include "engine/tween/TweenManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

class SequenceWorld : public ::testing::Test {
protected:
    TweenManager tweens;
    float x = 0.0f, y = 0.0f;
    std::vector<std::string> log;

    // The tween keeps a reference to value, which must therefore outlive it. Linear easing makes
    // the expected values simple fractions of the distance. A name adds start and end entries to
    // the log, and a later OnComplete by the caller takes the place of the end entry.
    Tween Move(float& value, float end, float duration, const std::string& name = "") {
        Tween t = tweens.To<float>([&value] { return value; }, [&value](const float& v) { value = v; }, end, duration)
                      .SetEase(Ease::Linear);
        if (!name.empty()) t.OnStart(Note(name + ".start")).OnComplete(Note(name + ".end"));
        return t;
    }
    std::function<void()> Note(std::string what) {
        return [this, what] { log.push_back(what); };
    }
    void Run(float seconds, float dt) {
        // Rounds up, so a frame longer than the requested time still runs once: 3 s at dt 10 gives
        // 0.3 + 0.999, which truncates to 1. Exact quotients such as 3 / 0.125 = 24 gain no extra
        // frame.
        const int frames = static_cast<int>(seconds / dt + 0.999f);
        for (int i = 0; i < frames; ++i) tweens.Update(dt, dt);
    }
};

}  // namespace

TEST_F(SequenceWorld, TimelinePlaysInTimeOrderWhateverTheFrameLength) {
    for (float dt : {0.125f, 0.1f, 0.3f, 10.0f}) {
        SCOPED_TRACE("dt " + std::to_string(dt));
        x = y = 0.0f;
        log.clear();
        float unused = 0.0f;
        Sequence s = tweens.CreateSequence();
        s.Append(Move(x, 1.0f, 1.0f, "A"))             // 0 .. 1
            .Join(Move(y, 1.0f, 0.5f, "B"))            // 0 .. 0.5
            .AppendInterval(0.5f)                      // timeline now 1.5 long
            .AppendCallback(Note("cb@1.5"))
            .Append(Move(x, 2.0f, 1.0f, "C"))          // 1.5 .. 2.5, starts from A's end
            .Insert(0.25f, Move(unused, 1.0f, 0.5f, "D"))  // 0.25 .. 0.75
            .InsertCallback(2.0f, Note("cb@2"));
        s.OnComplete(Note("seq.end"));
        // The inserted parts end at 0.75 and 2, inside the timeline, so they do not lengthen it.
        EXPECT_FLOAT_EQ(s.Duration(), 2.5f);
        Run(3.0f, dt);
        const std::vector<std::string> expected = {"A.start", "B.start", "D.start", "B.end", "D.end", "A.end",
                                                   "cb@1.5",  "C.start", "cb@2",    "C.end", "seq.end"};
        EXPECT_EQ(log, expected);
        EXPECT_EQ(x, 2.0f);
        EXPECT_EQ(y, 1.0f);
    }
}

TEST_F(SequenceWorld, ValuesFollowTheTimeline) {
    Sequence s = tweens.CreateSequence();
    s.Append(Move(x, 1.0f, 1.0f)).AppendInterval(1.0f).Append(Move(x, 0.0f, 0.5f));
    Run(0.5f, 0.125f);
    EXPECT_FLOAT_EQ(x, 0.5f);
    Run(1.0f, 0.125f);  // 1.5: in the interval
    EXPECT_FLOAT_EQ(x, 1.0f);
    Run(0.75f, 0.125f);  // 2.25: half way back
    EXPECT_FLOAT_EQ(x, 0.5f);
}

TEST_F(SequenceWorld, LoopingSequences) {
    struct Case { LoopType type; float at; float expected; };
    const Case cases[] = {
        {LoopType::Restart, 1.25f, 0.25f},  {LoopType::Restart, 2.0f, 1.0f},
        {LoopType::Yoyo, 1.25f, 0.75f},     {LoopType::Yoyo, 2.0f, 0.0f},
        {LoopType::Incremental, 1.25f, 1.25f}, {LoopType::Incremental, 2.0f, 2.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("type " + std::to_string(static_cast<int>(c.type)) + " at " + std::to_string(c.at));
        x = 0.0f;
        int calls = 0, steps = 0;
        Sequence s = tweens.CreateSequence();
        // One pass moves x from 0 to 1 in 1 s. At 1.25 the second pass has not reached the
        // callback, which is due at 1.625 when going forwards and at 1.375 when going back. By 2.0
        // it has fired again.
        s.Append(Move(x, 0.5f, 0.5f)).Append(Move(x, 1.0f, 0.5f)).InsertCallback(0.625f, [&] { ++calls; });
        s.SetLoops(2, c.type).OnStepComplete([&] { ++steps; });
        Run(c.at, 0.125f);
        EXPECT_NEAR(x, c.expected, 1e-5f);
        EXPECT_EQ(calls, c.at >= 2.0f ? 2 : 1);  // once per pass, backward passes included
        EXPECT_EQ(steps, static_cast<int>(c.at));
        // The cases at 1.25 s are still playing, and their callbacks refer to counters that end
        // with this loop body, so the sequence must be gone before the next case.
        s.Kill();
    }
}

TEST_F(SequenceWorld, CallbacksFireOncePerPassEvenInOneHugeFrame) {
    std::vector<std::string> order;
    Sequence s = tweens.CreateSequence();
    // The 0.5 callback is added last but must fire in the middle, since position on the timeline
    // decides and not the order of the calls.
    s.AppendCallback([&] { order.push_back("0"); })
        .AppendInterval(1.0f)
        .AppendCallback([&] { order.push_back("1"); })
        .InsertCallback(0.5f, [&] { order.push_back("0.5"); });
    s.SetLoops(3, LoopType::Restart);
    tweens.Update(100.0f, 100.0f);
    EXPECT_EQ(order, (std::vector<std::string>{"0", "0.5", "1", "0", "0.5", "1", "0", "0.5", "1"}));
    order.clear();
    Sequence yoyo = tweens.CreateSequence();
    yoyo.AppendCallback([&] { order.push_back("0"); }).AppendInterval(1.0f).AppendCallback([&] { order.push_back("1"); });
    yoyo.SetLoops(2, LoopType::Yoyo);
    tweens.Update(100.0f, 100.0f);
    EXPECT_EQ(order, (std::vector<std::string>{"0", "1", "1", "0"}));  // the way back runs in reverse
}

TEST_F(SequenceWorld, CompletingJumpsEveryChildToItsEnd) {
    Sequence s = tweens.CreateSequence();
    s.Append(Move(x, 1.0f, 1.0f, "A")).Append(Move(y, 3.0f, 1.0f, "B")).AppendCallback(Note("cb"));
    Run(0.25f, 0.125f);
    // A is already running, so it logs just its end. B has not begun and must still report both
    // its start and its end, in timeline order, before the callback.
    s.Complete();
    EXPECT_EQ(x, 1.0f);
    EXPECT_EQ(y, 3.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"A.start", "A.end", "B.start", "B.end", "cb"}));
    EXPECT_FALSE(s.IsAlive());
    Run(1.0f, 0.125f);
    EXPECT_EQ(log.size(), 5u);
}

TEST_F(SequenceWorld, NestedAndPrependedTimelines) {
    Sequence inner = tweens.CreateSequence();
    inner.Append(Move(x, 1.0f, 0.5f)).AppendCallback(Note("inner"));
    Sequence outer = tweens.CreateSequence();
    outer.AppendInterval(1.0f).Append(inner).Prepend(Move(y, 1.0f, 0.5f, "first"));
    EXPECT_FLOAT_EQ(outer.Duration(), 2.0f);  // 0.5 prepended + 1 interval + 0.5 inner
    EXPECT_TRUE(inner.IsNested());
    // Prepending moves the earlier content back by 0.5 s: y moves from 0 to 0.5, the interval
    // lasts until 1.5, and inner plays from 1.5 to 2. At 1.5 x is therefore still untouched.
    Run(1.5f, 0.125f);
    EXPECT_EQ(x, 0.0f);
    EXPECT_EQ(y, 1.0f);
    Run(0.25f, 0.125f);
    EXPECT_FLOAT_EQ(x, 0.5f);
    Run(1.0f, 0.125f);
    EXPECT_EQ(x, 1.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"first.start", "first.end", "inner"}));

    // Inside a yoyo parent the inner callback fires in both passes.
    log.clear();
    Sequence inner2 = tweens.CreateSequence();
    inner2.AppendInterval(0.5f).AppendCallback(Note("inner")).AppendInterval(0.5f);
    Sequence outer2 = tweens.CreateSequence();
    // The inner callback sits in the middle of a 1 s pass, so four passes cross it four times,
    // twice in each direction.
    outer2.Append(inner2).SetLoops(4, LoopType::Yoyo);
    Run(5.0f, 0.25f);
    EXPECT_EQ(log, std::vector<std::string>(4, "inner"));
}

TEST_F(SequenceWorld, KillingFromInsideASequence) {
    Sequence s = tweens.CreateSequence();
    // A separate handle lets the test see that killing the sequence also kills a child that has
    // not started.
    Tween b = Move(y, 1.0f, 1.0f, "B");
    s.Append(Move(x, 1.0f, 0.5f, "A").OnComplete([&] {
         log.push_back("A.end");
         s.Kill();
     }))
        .Append(b);
    s.OnKill(Note("seq.kill"));
    // One frame long enough for both children. The kill comes from A's completion in the middle of
    // it, so B must neither start nor write y.
    tweens.Update(5.0f, 5.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"A.start", "A.end", "seq.kill"}));
    EXPECT_EQ(y, 0.0f);
    EXPECT_FALSE(b.IsAlive());

    // A child killed on its own just stops animating; the rest plays on.
    log.clear();
    Sequence t = tweens.CreateSequence();
    Tween inert = Move(x, 5.0f, 1.0f);
    t.Append(inert).Join(Move(y, 2.0f, 1.0f, "C"));
    inert.Kill();
    // The first half left x at 1. Setting it to 0 makes any write by the killed child visible.
    x = 0.0f;
    Run(1.0f, 0.125f);
    EXPECT_EQ(x, 0.0f);
    EXPECT_EQ(y, 2.0f);
}

TEST_F(SequenceWorld, InvalidEditsAreRefusedWithAWarning) {
    LogCapture capture;
    Sequence s = tweens.CreateSequence();
    Tween a = Move(x, 1.0f, 1.0f);
    s.Append(a).Append(a);  // placed twice
    s.Append(s);            // itself
    // The refused calls leave the timeline as it was, with a placed once.
    EXPECT_FLOAT_EQ(s.Duration(), 1.0f);
    EXPECT_TRUE(capture.Contains("can only be placed once"));
    EXPECT_TRUE(capture.Contains("cannot contain itself"));
    // A delay here would shift the child against the positions already worked out for the
    // timeline, so it is refused as well.
    a.SetDelay(3.0f);  // timing of a placed tween is fixed
    EXPECT_TRUE(capture.Contains("belongs to a sequence"));
    Run(0.25f, 0.125f);
    s.AppendInterval(1.0f);  // already running
    EXPECT_TRUE(capture.Contains("can only be built before it starts"));
    EXPECT_FLOAT_EQ(s.Duration(), 1.0f);
}

TEST_F(SequenceWorld, IncrementalSequenceContinuesEveryChainAndRestartGoesBackToTheFirstStart) {
    Sequence s = tweens.CreateSequence();
    s.Append(Move(x, 0.5f, 0.5f)).Append(Move(x, 1.0f, 0.5f)).Join(Move(y, -2.0f, 0.25f));
    // Without auto-kill the finished sequence stays alive, which IsComplete and Restart below
    // depend on.
    s.SetLoops(3, LoopType::Incremental).SetAutoKill(false);
    Run(2.25f, 0.125f);  // a quarter into the third pass
    // Each pass adds 1 to x and -2 to y. At 2.25 x has two full passes plus 0.25 of its first
    // move, while y stays at -4 because its tween joins at 0.5 into the pass.
    EXPECT_FLOAT_EQ(x, 2.25f);
    EXPECT_FLOAT_EQ(y, -4.0f);
    Run(1.0f, 0.125f);
    EXPECT_FLOAT_EQ(x, 3.0f);
    EXPECT_FLOAT_EQ(y, -6.0f);
    EXPECT_TRUE(s.IsComplete());
    s.Restart();
    // Restart writes the starting values at once and drops the gains of the earlier passes, so the
    // next second again ends on 1 and -2.
    EXPECT_EQ(x, 0.0f);
    EXPECT_EQ(y, 0.0f);
    Run(1.0f, 0.125f);
    EXPECT_FLOAT_EQ(x, 1.0f);
    EXPECT_FLOAT_EQ(y, -2.0f);
}
