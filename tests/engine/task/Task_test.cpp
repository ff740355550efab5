// Coroutine tasks: waits under time scale, resume order, child tasks, tasks side by side,
// waiting on tweens, tasks that throw, stopping.
#include "engine/core/Application.h"
#include "engine/core/SceneManager.h"
#include "engine/log/Log.h"
#include "engine/task/Task.h"
#include "engine/task/TaskScheduler.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/TweenTasks.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string_view>
#include <string>
#include <utility>
#include <vector>

using namespace engine;

namespace {

// Starts small coroutines, steps the application frame by frame and checks when they resume, in
// which order and what ends them. Starting a task runs its body at once up to the first wait; from
// there the stages of later frames carry it on. Tasks report through logs and counters passed by
// reference, and a FrameGuard inside the body shows whether the coroutine frame still exists.
// Table-driven tests build a fresh Fixture per case, so cases share no state. Owner adds nothing
// to Component and serves as something to start tasks on.
struct Owner : Component {};

// Counts coroutine frames alive: a frame destroyed early must bring it back to 0.
struct FrameGuard {
    explicit FrameGuard(int& alive) : alive_(alive) { ++alive_; }
    // The guard is a local of the coroutine, so this runs when the body ends, when it throws and
    // also when a suspended frame is destroyed.
    ~FrameGuard() { --alive_; }
    int& alive_;
};

// Takes the wait as a value, so one coroutine serves every kind of wait. The tag is a copy kept in
// the coroutine frame, valid after the suspension.
Task WaitThen(std::vector<std::string>& log, std::string tag, TaskSuspend wait) {
    co_await wait;
    log.push_back(tag);
}

// Has no end of its own: its frame goes away only by being destroyed at the wait. Resumes grows by
// one per frame.
Task Forever(int& alive, int& resumes) {
    FrameGuard guard(alive);
    for (;;) {
        co_await NextFrame();
        ++resumes;
    }
}

// Logs nothing after the first wait, so its end shows up two frames after its beginning.
Task Child(std::vector<std::string>& log, int& alive) {
    FrameGuard guard(alive);
    log.push_back("child begins");
    co_await NextFrame();
    co_await NextFrame();
    log.push_back("child ends");
}

// Awaits two children in turn. While it waits alive is 2, its own frame and the child's.
Task Parent(std::vector<std::string>& log, int& alive) {
    FrameGuard guard(alive);
    log.push_back("parent begins");
    co_await Child(log, alive);
    log.push_back("parent resumes");
    co_await Child(log, alive);
    log.push_back("parent ends");
}

struct Fixture {
    // Must stay the first member: world and owner below are initialised from it in declaration
    // order.
    Application app;
    World& world = app.world();
    Owner& owner = world.CreateObject("owner").AddComponent<Owner>();
    int Frame() const { return static_cast<int>(world.time().frameCount()); }
};

// Where a task is started from: each waits for the next frame and must resume in the frame
// after the one it started in, never later and never in the same frame.
struct StartsTaskIn : Component {
    // Both pointers are set by the test before a flag is raised or Go is called, since Go
    // dereferences them unchecked.
    std::vector<int>* started = nullptr;
    std::vector<int>* resumed = nullptr;
    bool inUpdate = false, inLateUpdate = false;
    // Notes the frame number on both sides of one wait. Being static, it gets all it needs as
    // parameters and does not depend on the component.
    static Task Probe(std::vector<int>& started, std::vector<int>& resumed, const Time& time) {
        started.push_back(static_cast<int>(time.frameCount()));
        co_await NextFrame();
        resumed.push_back(static_cast<int>(time.frameCount()));
    }
    void Go() { StartTask(Probe(*started, *resumed, time())); }
    void Update() override {
        // Reads and clears the flag in one step, so the task starts once although Update runs
        // again in later frames.
        if (std::exchange(inUpdate, false)) Go();
    }
    void LateUpdate() override {
        if (std::exchange(inLateUpdate, false)) Go();
    }
};

struct StartStageCase {
    const char* name;
    // A plain function pointer, so the lambdas in the table cannot capture; they get all they work
    // on as arguments.
    void (*arrange)(Fixture&, StartsTaskIn&);
};

const StartStageCase kStartStageCases[] = {
    {"update stage", [](Fixture&, StartsTaskIn& s) { s.inUpdate = true; }},
    {"late update", [](Fixture&, StartsTaskIn& s) { s.inLateUpdate = true; }},
    {"task stage",
     [](Fixture& f, StartsTaskIn& s) {
         // The starter is passed as a parameter, not captured: the closure is a temporary that is
         // gone after this statement, while parameters live on in the coroutine frame.
         f.owner.StartTask([](StartsTaskIn& starter) -> Task {
             co_await NextFrame();
             starter.Go();  // from inside another task's resumption
         }(s));
     }},
    {"end of frame",
     [](Fixture& f, StartsTaskIn& s) {
         // Starts the probe at the very end of a frame, where a new task could most easily be
         // resumed too early or a frame late.
         f.owner.StartTask([](StartsTaskIn& starter) -> Task {
             co_await EndOfFrame();
             starter.Go();
         }(s));
     }},
};

TEST(Task, NextFrameResumesInTheFrameAfterTheStartWhereverItStarted) {
    for (const StartStageCase& k : kStartStageCases) {
        SCOPED_TRACE(k.name);
        Fixture f;
        std::vector<int> started, resumed;
        StartsTaskIn& starter = f.world.CreateObject("starter").AddComponent<StartsTaskIn>();
        starter.started = &started;
        starter.resumed = &resumed;
        f.app.RunFrames(1);
        k.arrange(f, starter);
        // More frames than any case needs, so a late or repeated resumption would show up in the
        // list.
        f.app.RunFrames(4);
        // Stops here if the probe did not start exactly once, because started[0] is read next.
        ASSERT_EQ(started.size(), 1u);
        // Comparing the whole list also fails when the probe resumed twice or not at all.
        EXPECT_EQ(resumed, std::vector<int>{started[0] + 1});
    }
}

TEST(Task, ScaledWaitsFreezeAtTimeScaleZeroWhileRealWaitsRun) {
    Fixture f;
    std::vector<std::string> log;
    f.owner.StartTask(WaitThen(log, "scaled", Wait(1.0)));
    f.owner.StartTask(WaitThen(log, "real", WaitRealtime(1.0)));
    // Set after both waits have begun, so the scaled one has to follow the clock as it runs.
    f.world.time().SetTimeScale(0.0f);
    // 120 frames are 2 s of real time, twice what the real wait needs, while scaled time stays at
    // 0.
    f.app.RunFrames(120);
    EXPECT_EQ(log, std::vector<std::string>{"real"});
    EXPECT_EQ(f.world.time().time(), 0.0);
    f.world.time().SetTimeScale(2.0f);
    f.app.RunFrames(29);  // 29 frames of 1/30 scaled seconds: not yet
    EXPECT_EQ(log.size(), 1u);
    // 32 frames now make 32/30, about 1.07 scaled seconds, which leaves some room for rounding
    // past the 1.0 awaited.
    f.app.RunFrames(3);
    EXPECT_EQ(log, (std::vector<std::string>{"real", "scaled"}));
}

TEST(Task, ResumeInStartOrderAndWaitForChildren) {
    Fixture f;
    std::vector<std::string> log;
    int alive = 0;
    f.owner.StartTask(WaitThen(log, "a", NextFrame()));
    f.owner.StartTask(Parent(log, alive));
    f.owner.StartTask(WaitThen(log, "b", NextFrame()));
    // No frame has run yet: Parent has got as far as the first wait of its child, while the tasks
    // tagged a and b have logged nothing.
    EXPECT_EQ(log, (std::vector<std::string>{"parent begins", "child begins"}));
    f.app.RunFrames(1);
    f.app.RunFrames(1);
    f.app.RunFrames(3);
    // In the first frame the child also resumes, between a and b, but goes straight into its
    // second wait, which is why it leaves no entry there.
    EXPECT_EQ(log, (std::vector<std::string>{"parent begins", "child begins", "a", "b", "child ends", "parent resumes",
                                             "child begins", "child ends", "parent ends"}));
    EXPECT_EQ(alive, 0);
    EXPECT_EQ(f.world.tasks().runningCount(), 0u);
}

TEST(Task, NextFrameEndOfFrameAndWaitUntilResumeAtTheirStages) {
    Fixture f;
    std::vector<std::string> log;
    int renders = 0;
    f.app.AddStageCallback(FrameStage::Render, 1, [&](const Time&) { log.push_back("render" + std::to_string(++renders)); });
    // Started first, yet it logs after both next-frame tasks and after the render: the stage
    // decides before the order of starting does.
    f.owner.StartTask(WaitThen(log, "end of frame", EndOfFrame()));
    f.owner.StartTask(WaitThen(log, "next frame", NextFrame()));
    bool ready = false;
    f.owner.StartTask(WaitThen(log, "next frame 2", NextFrame()));
    f.owner.StartTask([](std::vector<std::string>& l, bool& r) -> Task {
        // The condition reads the test's own flag through the reference, so setting ready between
        // frames is enough to release the task.
        co_await WaitUntil([&r] { return r; });
        l.push_back("ready");
    }(log, ready));
    f.app.RunFrames(2);
    // Set before the third frame, so "ready" must come ahead of "render3"; in the first two frames
    // the condition is false and the task logs nothing.
    ready = true;
    f.app.RunFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"next frame", "next frame 2", "render1", "end of frame", "render2", "ready",
                                             "render3"}));
}

struct StopCase {
    const char* name;
    void (*stop)(Fixture&, TaskHandle&);
    // Whether the coroutine frame is gone as soon as stop returns. False only for Destroy, which
    // waits for the end of the frame.
    bool frameDestroyedAtOnce;
};

const StopCase kStopCases[] = {
    {"handle stop", [](Fixture&, TaskHandle& h) { h.Stop(); }, true},
    {"stop all tasks", [](Fixture& f, TaskHandle&) { f.owner.StopAllTasks(); }, true},
    {"component disabled", [](Fixture& f, TaskHandle&) { f.owner.SetEnabled(false); }, true},
    {"object deactivated", [](Fixture& f, TaskHandle&) { f.owner.gameObject().SetActive(false); }, true},
    {"parent deactivated",
     [](Fixture& f, TaskHandle&) {
         // The owner is moved under a new object that is then deactivated, so it becomes inactive
         // through its parent and not through a call on itself.
         SceneObject& p = f.world.CreateObject("p");
         f.owner.transform().SetParent(&p.transform());
         p.SetActive(false);
     },
     true},
    {"destroyed at frame end", [](Fixture& f, TaskHandle&) { f.world.Destroy(f.owner.gameObject()); }, false},
    {"destroyed at once", [](Fixture& f, TaskHandle&) { f.world.DestroyImmediate(f.owner.gameObject()); }, true},
};

TEST(Task, StopsAndFreesItsFrameWhenTheOwnerGoes) {
    for (const StopCase& k : kStopCases) {
        SCOPED_TRACE(k.name);
        Fixture f;
        int alive = 0, resumes = 0, childAlive = 0;
        std::vector<std::string> log;
        TaskHandle h = f.owner.StartTask(Forever(alive, resumes));
        f.owner.StartTask(Parent(log, childAlive));  // a parent waiting on a child
        f.app.RunFrames(1);
        ASSERT_EQ(resumes, 1);
        ASSERT_TRUE(h.IsRunning());
        k.stop(f, h);
        // Compares both ways: a deferred destroy must leave the frame alive here, and every other
        // case must already have freed it.
        EXPECT_EQ(alive == 0, k.frameDestroyedAtOnce);
        f.app.RunFrames(3);
        EXPECT_EQ(alive, 0);
        // Covers two frames, the parent's and that of the child it waits on; stopping the outer
        // task has to free both.
        EXPECT_EQ(childAlive, 0);
        EXPECT_LE(resumes, 2);  // a deferred destroy lets the task run out its frame
        EXPECT_FALSE(h.IsRunning());
        h.Stop();  // stale: harmless
    }
}

// After its first wait the coroutine destroys the object it runs on, then goes on to the next
// wait, where it ends.
Task DestroyOwnerThenWait(Component& self, int& alive, int& after) {
    FrameGuard guard(alive);
    // Holds the object by a Ref across the wait, to hand it to the world afterwards.
    Ref<SceneObject> me = self.gameObject();
    co_await NextFrame();
    // From here on self is gone with its object, so the lines below may use only the counters.
    self.world().DestroyImmediate(*me);  // stops this very task while it runs
    ++after;                             // still runs to the next suspension
    co_await NextFrame();
    ++after;  // never reached
}

TEST(Task, ATaskMayDestroyItsOwnOwner) {
    Fixture f;
    int alive = 0, after = 0;
    f.owner.StartTask(DestroyOwnerThenWait(f.owner, alive, after));
    f.app.RunFrames(3);
    EXPECT_EQ(alive, 0);
    // Exactly 1: a 0 would mean the body was cut off at the destroy, a 2 that a stopped task was
    // resumed.
    EXPECT_EQ(after, 1);
    EXPECT_EQ(f.world.tasks().runningCount(), 0u);
}

TEST(Task, CannotStartOnADisabledOwnerAndPersistentTasksSurviveSceneLoads) {
    Fixture f;
    f.world.scenes().Register(1, "Home", {});
    int alive = 0, resumes = 0, sceneAlive = 0, sceneResumes = 0;
    f.owner.SetEnabled(false);
    {
        LogCapture capture;
        // A refused start still returns a handle, one that reports not running.
        EXPECT_FALSE(f.owner.StartTask(Forever(alive, resumes)).IsRunning());
        EXPECT_TRUE(capture.Contains("cannot start on 'owner'"));
    }
    // The refused task must not leave its coroutine frame behind.
    EXPECT_EQ(alive, 0);
    // Works while the owner is still disabled, because a persistent task is started on the
    // scheduler and not on a component.
    TaskHandle persistent = f.world.tasks().StartPersistent(Forever(alive, resumes));
    f.owner.SetEnabled(true);
    f.owner.StartTask(Forever(sceneAlive, sceneResumes));
    f.world.scenes().LoadScene(1);
    // Checked before another frame runs, so the scene's tasks have to be stopped within LoadScene
    // itself.
    EXPECT_EQ(sceneAlive, 0);
    f.app.RunFrames(2);
    EXPECT_TRUE(persistent.IsRunning());
    // One resumption for each of the two frames, so the load did not cost the task a turn.
    EXPECT_EQ(resumes, 2);
}

// Starts its task in Awake, before the component has been enabled; the counters are members, so
// the test can read them from outside.
struct StartsInAwake : Component {
    int alive = 0, resumes = 0;
    void Awake() override { StartTask(Forever(alive, resumes)); }
};

TEST(Task, MayStartInAwakeAndStopsIfTheObjectIsDeactivatedBeforeEnable) {
    Application app;
    SceneObject& o = app.world().CreateObject("o");
    StartsInAwake& c = o.AddComponent<StartsInAwake>();
    app.RunFrames(2);
    // Both frames count, which means that Awake ran inside AddComponent; a task started during the
    // first frame would have resumed just once.
    EXPECT_EQ(c.resumes, 2);

    SceneObject& parent = app.world().CreateObject("parent");
    // Inactive while the child is set up, so that the child comes to life through SetActive(true)
    // on the parent below.
    parent.SetActive(false);
    SceneObject& child = app.world().CreateObject("child", &parent);
    struct DeactivatesInAwake : StartsInAwake {
        void Awake() override {
            StartsInAwake::Awake();
            gameObject().SetActive(false);  // before OnEnable: the task must still stop
        }
    };
    DeactivatesInAwake& d = child.AddComponent<DeactivatesInAwake>();
    parent.SetActive(true);
    // Read before any frame runs: the task must already be stopped when the activation returns.
    EXPECT_EQ(d.alive, 0);
    app.RunFrames(2);
    EXPECT_EQ(d.resumes, 0);
}

}  // namespace

namespace {

// A volley: `shots` shots, one every `every` frames; "<tag><n>@<frame>" per shot.
Task Volley(std::vector<std::string>& log, const Time& time, std::string tag, int shots, int every, int& alive) {
    FrameGuard guard(alive);
    for (int n = 1; n <= shots; ++n) {
        // The wait comes before the shot, so the first shot falls `every` frames after the start.
        // With `every` at 0 all shots would be fired without a suspension.
        for (int i = 0; i < every; ++i) co_await NextFrame();
        log.push_back(tag + std::to_string(n) + "@" + std::to_string(time.frameCount()));
    }
}

TEST(Task, WhenAllOfThreeVolleysGoesOnInTheFrameTheLastShotIsFired) {
    Fixture f;
    std::vector<std::string> log;
    int alive = 0;
    // Puts the start in frame 1, from which the frame numbers in the expected log are counted.
    f.app.RunFrames(1);
    f.owner.StartTask([](std::vector<std::string>& l, const Time& t, int& a) -> Task {
        // The volleys run side by side and resume in argument order, as a2 before b1 in frame 3
        // shows.
        co_await WhenAll(Volley(l, t, "a", 3, 1, a), Volley(l, t, "b", 2, 2, a), Volley(l, t, "c", 1, 5, a));
        l.push_back("all@" + std::to_string(t.frameCount()));
        co_await WhenAll(std::vector<Task>{});  // nothing to wait for: goes on at once
        l.push_back("none@" + std::to_string(t.frameCount()));
    }(log, f.world.time(), alive));
    // All three volleys have begun before the next frame; the waiting lambda has no guard and is
    // not counted.
    EXPECT_EQ(alive, 3);
    f.app.RunFrames(8);
    // From frame 1, a fires at 2, 3 and 4, b at 3 and 5, and c at 6, which ends the wait in that
    // same frame.
    EXPECT_EQ(log, (std::vector<std::string>{"a1@2", "a2@3", "b1@3", "a3@4", "b2@5", "c1@6", "all@6", "none@6"}));
    EXPECT_EQ(alive, 0);
    EXPECT_EQ(f.world.tasks().runningCount(), 0u);
}

TEST(Task, WhenAnyGivesTheFirstToEndAndStopsTheOthersAndStoppingTheWaiterStopsAll) {
    Fixture f;
    std::vector<std::string> log;
    int alive = 0;
    // Lies outside the possible indices 0 and 1, so a result that was not written cannot pass for
    // one.
    std::size_t first = 99;
    f.owner.StartTask([](std::vector<std::string>& l, const Time& t, int& a, std::size_t& out) -> Task {
        // Gives the winner's position among the arguments. The fast volley ends in frame 2, one
        // frame before the slow one would fire its first shot, so the result is 1.
        out = co_await WhenAny(Volley(l, t, "slow", 5, 3, a), Volley(l, t, "fast", 2, 1, a));
        l.push_back("any@" + std::to_string(t.frameCount()));
    }(log, f.world.time(), alive, first));
    f.app.RunFrames(6);
    EXPECT_EQ(first, 1u);
    EXPECT_EQ(log, (std::vector<std::string>{"fast1@1", "fast2@2", "any@2"}));
    EXPECT_EQ(alive, 0) << "the slow volley is stopped, never fired";

    TaskHandle waiter = f.owner.StartTask([](std::vector<std::string>& l, const Time& t, int& a) -> Task {
        co_await WhenAll(Volley(l, t, "x", 9, 1, a), Volley(l, t, "y", 9, 1, a));
    }(log, f.world.time(), alive));
    f.app.RunFrames(1);
    EXPECT_EQ(alive, 2);
    // Stopping the waiter must also free the two volleys, each of which had eight shots to go.
    waiter.Stop();
    EXPECT_EQ(alive, 0);
    EXPECT_EQ(f.world.tasks().runningCount(), 0u);
}

TEST(Task, ATweenOnUnscaledTimeIsAwaitedWhileTheTimeScaleIsZero) {
    Fixture f;
    TweenManager& tweens = TweenSystem::Install(f.app);
    float value = 0.0f;
    int doneFrame = 0, killedDoneFrame = 0;
    // SetUpdate(true) puts this tween on unscaled time; the next one keeps the default and stands
    // still at time scale 0.
    Tween tween = tweens.To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 0.5f).SetUpdate(true);
    // Its getter and setter do nothing of use: the test cares only about when the tween ends.
    Tween scaled = tweens.To([&] { return 0.0f; }, [](float) {}, 1.0f, 0.5f);
    f.owner.StartTask([](Tween t, int& at, const Fixture& fx) -> Task {
        co_await WaitForCompletion(t);
        at = fx.Frame();
    }(tween, doneFrame, f));
    f.owner.StartTask([](Tween t, int& at, const Fixture& fx) -> Task {
        co_await WaitForCompletion(t);  // frozen, then killed: lets go
        at = fx.Frame();
    }(scaled, killedDoneFrame, f));
    f.world.time().SetTimeScale(0.0f);
    // Half a second is 30 frames of 1/60 s. The 31st is for the waiting task, because the task
    // stage comes before the tween stage within a frame.
    f.app.RunFrames(31);
    EXPECT_EQ(value, 1.0f);
    EXPECT_EQ(doneFrame, 31) << "the tween ends in frame 30's tween stage; the task goes on in the next task stage";
    EXPECT_EQ(killedDoneFrame, 0);
    f.app.RunFrames(60);
    EXPECT_EQ(killedDoneFrame, 0) << "a scaled tween does not end at time scale 0";
    scaled.Kill();
    f.app.RunFrames(1);
    // 31 + 60 frames have passed when the tween is killed, so the waiter goes on in frame 92, the
    // very next one.
    EXPECT_EQ(killedDoneFrame, 92);
}

struct ThrowingTask {
    // `before` counts entries into the throwing task; `after` would count a step past the throw,
    // in that task or in one awaiting it.
    int before = 0, after = 0;
};

// With frames at 0 it throws before its first suspension, so no frame has to run for the failure
// to happen.
Task ThrowsAfter(ThrowingTask& t, int frames, int& alive) {
    FrameGuard guard(alive);
    ++t.before;
    for (int i = 0; i < frames; ++i) co_await NextFrame();
    throw std::runtime_error("notifications.bin is a directory");
    ++t.after;  // never reached
}

// Does not catch, so the child's exception passes through the co_await and ends this task too.
Task AwaitsThrowingChild(ThrowingTask& t, int& alive) {
    FrameGuard guard(alive);
    co_await ThrowsAfter(t, 1, alive);
    ++t.after;
}

Task AwaitsThrowingSibling(ThrowingTask& t, std::vector<std::string>& log, const Time& time, int& alive) {
    FrameGuard guard(alive);
    // Throws in frame 2 beside a volley that fires once a frame and would go on to 9 shots if it
    // were not stopped.
    co_await WhenAll(ThrowsAfter(t, 2, alive), Volley(log, time, "v", 9, 1, alive));
    ++t.after;
}

struct ThrowCase {
    const char* name;
    // Each entry builds the task for its case from the same arguments and ignores those it has no
    // use for.
    Task (*make)(ThrowingTask&, std::vector<std::string>&, const Time&, int& alive);
};

const ThrowCase kThrowCases[] = {
    {"at once", [](ThrowingTask& t, std::vector<std::string>&, const Time&, int& a) { return ThrowsAfter(t, 0, a); }},
    {"after a wait", [](ThrowingTask& t, std::vector<std::string>&, const Time&, int& a) { return ThrowsAfter(t, 2, a); }},
    {"in an awaited child",
     [](ThrowingTask& t, std::vector<std::string>&, const Time&, int& a) { return AwaitsThrowingChild(t, a); }},
    {"beside another in WhenAll",
     [](ThrowingTask& t, std::vector<std::string>& l, const Time& time, int& a) {
         return AwaitsThrowingSibling(t, l, time, a);
     }},
};

TEST(Task, ATaskThatThrowsIsLoggedWithItsOwnerAndStopped) {
    for (const ThrowCase& k : kThrowCases) {
        SCOPED_TRACE(k.name);
        Fixture f;
        // Opened before the task is started, since the "at once" case fails without waiting for a
        // frame.
        LogCapture capture;
        ThrowingTask t;
        std::vector<std::string> log, failures;
        int alive = 0;
        // The second argument is called with the text of the exception, which the test collects to
        // see how often and with what it was called.
        TaskHandle h = f.owner.StartTask(k.make(t, log, f.world.time(), alive),
                                         [&](std::string_view what) { failures.emplace_back(what); });
        f.app.RunFrames(5);
        EXPECT_EQ(t.before, 1);
        EXPECT_EQ(t.after, 0) << "nothing runs after the throw";
        EXPECT_FALSE(h.IsRunning());
        EXPECT_EQ(alive, 0) << "every frame of the task is freed";
        // The throw comes in frame 2, so the volley can have fired at most twice.
        EXPECT_LE(log.size(), 2u) << "a task beside it stops with it";
        // Exactly one entry: a failure that passes from a child through its parent is reported
        // once, not at each level.
        EXPECT_EQ(failures, std::vector<std::string>{"notifications.bin is a directory"});
        EXPECT_TRUE(capture.Contains("a task on 'owner' threw and was stopped: notifications.bin is a directory"));
        EXPECT_EQ(f.world.tasks().runningCount(), 0u);
        // The owner's other tasks go on.
        int resumes = 0, foreverAlive = 0;
        f.owner.StartTask(Forever(foreverAlive, resumes));
        f.app.RunFrames(2);
        // A new task on the same owner runs in both frames, so the failure left neither the owner
        // nor the scheduler blocked.
        EXPECT_EQ(resumes, 2);
    }
}

}  // namespace
