// Coroutine tasks: waits under time scale, resume order, child tasks, stopping.
#include "engine/core/Application.h"
#include "engine/core/SceneManager.h"
#include "engine/log/Log.h"
#include "engine/task/Task.h"
#include "engine/task/TaskScheduler.h"
#include "engine/time/Time.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

struct Owner : Component {};

// Counts coroutine frames alive: a frame destroyed early must bring it back to 0.
struct FrameGuard {
    explicit FrameGuard(int& alive) : alive_(alive) { ++alive_; }
    ~FrameGuard() { --alive_; }
    int& alive_;
};

Task WaitThen(std::vector<std::string>& log, std::string tag, TaskSuspend wait) {
    co_await wait;
    log.push_back(tag);
}

Task Forever(int& alive, int& resumes) {
    FrameGuard guard(alive);
    for (;;) {
        co_await NextFrame();
        ++resumes;
    }
}

Task Child(std::vector<std::string>& log, int& alive) {
    FrameGuard guard(alive);
    log.push_back("child begins");
    co_await NextFrame();
    co_await NextFrame();
    log.push_back("child ends");
}

Task Parent(std::vector<std::string>& log, int& alive) {
    FrameGuard guard(alive);
    log.push_back("parent begins");
    co_await Child(log, alive);
    log.push_back("parent resumes");
    co_await Child(log, alive);
    log.push_back("parent ends");
}

struct Fixture {
    Application app;
    World& world = app.world();
    Owner& owner = world.CreateObject("owner").AddComponent<Owner>();
};

TEST(Task, ScaledWaitsFreezeAtTimeScaleZeroWhileRealWaitsRun) {
    Fixture f;
    std::vector<std::string> log;
    f.owner.StartTask(WaitThen(log, "scaled", Wait(1.0)));
    f.owner.StartTask(WaitThen(log, "real", WaitRealtime(1.0)));
    f.world.time().SetTimeScale(0.0f);
    f.app.RunFrames(120);
    EXPECT_EQ(log, std::vector<std::string>{"real"});
    EXPECT_EQ(f.world.time().time(), 0.0);
    f.world.time().SetTimeScale(2.0f);
    f.app.RunFrames(29);  // 29 frames of 1/30 scaled seconds: not yet
    EXPECT_EQ(log.size(), 1u);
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
    EXPECT_EQ(log, (std::vector<std::string>{"parent begins", "child begins"}));
    f.app.RunFrames(1);
    f.app.RunFrames(1);
    f.app.RunFrames(3);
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
    f.owner.StartTask(WaitThen(log, "end of frame", EndOfFrame()));
    f.owner.StartTask(WaitThen(log, "next frame", NextFrame()));
    bool ready = false;
    f.owner.StartTask(WaitThen(log, "next frame 2", NextFrame()));
    f.owner.StartTask([](std::vector<std::string>& l, bool& r) -> Task {
        co_await WaitUntil([&r] { return r; });
        l.push_back("ready");
    }(log, ready));
    f.app.RunFrames(2);
    ready = true;
    f.app.RunFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"next frame", "next frame 2", "render1", "end of frame", "render2", "ready",
                                             "render3"}));
}

struct StopCase {
    const char* name;
    void (*stop)(Fixture&, TaskHandle&);
    bool frameDestroyedAtOnce;
};

const StopCase kStopCases[] = {
    {"handle stop", [](Fixture&, TaskHandle& h) { h.Stop(); }, true},
    {"stop all tasks", [](Fixture& f, TaskHandle&) { f.owner.StopAllTasks(); }, true},
    {"component disabled", [](Fixture& f, TaskHandle&) { f.owner.SetEnabled(false); }, true},
    {"object deactivated", [](Fixture& f, TaskHandle&) { f.owner.gameObject().SetActive(false); }, true},
    {"parent deactivated",
     [](Fixture& f, TaskHandle&) {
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
        EXPECT_EQ(alive == 0, k.frameDestroyedAtOnce);
        f.app.RunFrames(3);
        EXPECT_EQ(alive, 0);
        EXPECT_EQ(childAlive, 0);
        EXPECT_LE(resumes, 2);  // a deferred destroy lets the task run out its frame
        EXPECT_FALSE(h.IsRunning());
        h.Stop();  // stale: harmless
    }
}

Task DestroyOwnerThenWait(Component& self, int& alive, int& after) {
    FrameGuard guard(alive);
    Ref<SceneObject> me = self.gameObject();
    co_await NextFrame();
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
        EXPECT_FALSE(f.owner.StartTask(Forever(alive, resumes)).IsRunning());
        EXPECT_TRUE(capture.Contains("cannot start on 'owner'"));
    }
    EXPECT_EQ(alive, 0);
    TaskHandle persistent = f.world.tasks().StartPersistent(Forever(alive, resumes));
    f.owner.SetEnabled(true);
    f.owner.StartTask(Forever(sceneAlive, sceneResumes));
    f.world.scenes().LoadScene(1);
    EXPECT_EQ(sceneAlive, 0);
    f.app.RunFrames(2);
    EXPECT_TRUE(persistent.IsRunning());
    EXPECT_EQ(resumes, 2);
}

struct StartsInAwake : Component {
    int alive = 0, resumes = 0;
    void Awake() override { StartTask(Forever(alive, resumes)); }
};

TEST(Task, MayStartInAwakeAndStopsIfTheObjectIsDeactivatedBeforeEnable) {
    Application app;
    SceneObject& o = app.world().CreateObject("o");
    StartsInAwake& c = o.AddComponent<StartsInAwake>();
    app.RunFrames(2);
    EXPECT_EQ(c.resumes, 2);

    SceneObject& parent = app.world().CreateObject("parent");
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
    EXPECT_EQ(d.alive, 0);
    app.RunFrames(2);
    EXPECT_EQ(d.resumes, 0);
}

}  // namespace
