// The frame loop: stage order, callbacks with owners, broadcasts, quit.
#include "engine/core/Application.h"
#include "engine/task/Task.h"
#include "engine/time/Time.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

// Runs whole frames through an Application and compares what ran with an expected order. Probe
// hooks, a task and stage callbacks write words into one log, so a single vector comparison covers
// the world's component hooks and the application's stages together. Where setup needs frames of
// its own, the log is cleared afterwards so that only the frame or broadcast under test is
// compared.
struct Probe : Component {
    std::vector<std::string>* log = nullptr;
    void Update() override { log->push_back("update"); }
    void LateUpdate() override { log->push_back("late update"); }
    void OnDestroy() override { log->push_back("destroy"); }
    void OnApplicationPause(bool p) override { log->push_back(p ? "paused" : "resumed"); }
    void OnApplicationFocus(bool f) override { log->push_back(f ? "focus" : "blur"); }
    void OnApplicationQuit() override { log->push_back("quit"); }
};

// Waits before its first write, so starting it logs nothing. The loop has no end of its own; the
// empty log of the last frame in the stage test shows that it stops with its destroyed object.
Task TaskProbe(std::vector<std::string>& log) {
    for (;;) {
        co_await NextFrame();
        log.push_back("task");
    }
}

TEST(Application, StagesRunInFrameOrder) {
    std::vector<std::string> log;  // outlives the app, whose shutdown still writes to it
    Application app;
    const Application::HookOwner owner = app.NewHookOwner();
    // Listed out of frame order on purpose: if callbacks ran in insertion order, the comparison
    // below would fail.
    const std::pair<FrameStage, const char*> stages[] = {
        {FrameStage::AfterFrame, "after"}, {FrameStage::Render, "render"},   {FrameStage::Physics, "physics"},
        {FrameStage::Tweens, "tweens"},    {FrameStage::Input, "input"},     {FrameStage::BeforeFrame, "before"},
        {FrameStage::Destroy, "destroyed"}, {FrameStage::EndOfFrame, "end"},
    };
    for (const auto& [stage, name] : stages) {
        app.AddStageCallback(stage, owner, [&log, n = std::string(name)](const Time&) { log.push_back(n); });
    }
    // Within a stage: by order, then by insertion.
    app.AddStageCallback(FrameStage::Physics, owner, [&](const Time&) { log.push_back("physics first"); }, -1);

    SceneObject& o = app.world().CreateObject("probe");
    Probe& probe = o.AddComponent<Probe>();
    // Awake and OnEnable have already run inside AddComponent, while log was null. Probe overrides
    // neither, so setting the pointer here is early enough.
    probe.log = &log;
    probe.StartTask(TaskProbe(log));
    app.RunFrame();  // the first frame: Start, no task resume yet
    log.clear();
    // Only queued: the object still gets its update, task and late update in the next frame, and
    // "destroy" comes just before the Destroy stage's callback.
    app.world().Destroy(o);
    app.RunFrame();
    EXPECT_EQ(log, (std::vector<std::string>{"before", "input", "update", "task", "tweens", "physics first", "physics",
                                             "late update", "destroy", "destroyed", "render", "end", "after"}));

    log.clear();
    app.RemoveStageCallbacks(owner);
    app.RunFrame();
    EXPECT_TRUE(log.empty());
}

TEST(Application, CallbacksAddedOrRemovedWhileRunning) {
    std::vector<std::string> log;  // outlives the app, whose shutdown still writes to it
    Application app;
    int second = 0;
    int firstId = 0;
    // firstId is captured by reference because the id exists only after this call returns. The
    // lambda goes on using its captures after removing itself, so the callable has to stay alive
    // until it returns.
    firstId = app.AddStageCallback(FrameStage::Update, 7, [&](const Time&) {
        log.push_back("first");
        app.RemoveStageCallback(firstId);
        app.AddStageCallback(FrameStage::Update, 7, [&](const Time&) { ++second; });
    });
    app.RunFrames(3);
    EXPECT_EQ(log.size(), 1u);
    // Added during frame 1, the second callback first runs in frame 2, so three frames give two
    // calls.
    EXPECT_EQ(second, 2);
}

TEST(Application, FixedStepsHeadlessAndBroadcasts) {
    std::vector<std::string> log;  // outlives the app, whose shutdown still writes to it
    Application app;
    SceneObject& o = app.world().CreateObject("probe");
    o.AddComponent<Probe>().log = &log;
    SceneObject& hidden = app.world().CreateObject("hidden");
    hidden.AddComponent<Probe>().log = &log;  // awake, then deactivated: still told
    hidden.SetActive(false);
    SceneObject& never = app.world().CreateObject("never");
    never.SetActive(false);
    app.world().CreateObject("child", &never).AddComponent<Probe>().log = &log;  // never awake: not told

    app.RunFrames(60);
    EXPECT_EQ(app.world().time().frameCount(), 60);
    EXPECT_NEAR(app.world().time().realtimeSinceStartup(), 1.0, 1e-6);
    EXPECT_FLOAT_EQ(app.world().time().deltaTime(), 1.0f / 60.0f);

    log.clear();
    app.BroadcastPause(true);
    app.BroadcastFocus(false);
    EXPECT_EQ(log, (std::vector<std::string>{"paused", "paused", "blur", "blur"}));

    log.clear();
    app.AddStageCallback(FrameStage::AfterFrame, 1, [&](const Time& t) {
        // The count carries on from the 60 frames above, so Run ends after frames 61, 62 and 63
        // and returns 3.
        if (t.frameCount() == 63) app.RequestQuit();
    });
    EXPECT_EQ(app.Run(), 3);
    EXPECT_EQ(std::count(log.begin(), log.end(), "quit"), 2);
}

}  // namespace
