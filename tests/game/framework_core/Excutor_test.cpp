// Deferred work: the main-thread queue fed from a worker thread, per-frame limits, failures,
// delays in scaled and real time, delayed callbacks and the wait steps.
#include "FrameworkFixture.h"

#include "engine/task/Task.h"
#include "engine/time/Time.h"
#include "game/framework/timers/Callback.h"
#include "game/framework/timers/Excutor.h"
#include "game/framework/timers/Yielder.h"
#include "game/framework/timers/Yielders.h"

#include <atomic>
#include <functional>
#include <future>
#include <string>
#include <stdexcept>
#include <thread>
#include <vector>

using namespace game;
using engine::LogCapture;

namespace {

class ExcutorTest : public zxtest::FrameworkFixture {
protected:
    Excutor* excutor = nullptr;
    void SetUp() override {
        FrameworkFixture::SetUp();
        excutor = Excutor::Instance();  // at start-up, on the main thread
    }
};

TEST_F(ExcutorTest, ActionsFromAWorkerThreadRunOnTheMainThreadInOrder) {
    constexpr int kCount = 5000;
    const std::thread::id mainThread = std::this_thread::get_id();
    // Plain containers without a lock: the actions that touch them are meant to run on the main
    // thread, which offMain checks.
    std::vector<int> order;
    int offMain = 0;
    bool delayedRan = false;
    std::atomic<bool> done{false};

    std::thread worker([&] {
        for (int i = 0; i < kCount; ++i) {
            // i is copied because the loop has moved on by the time the action runs. The rest is
            // captured by reference and outlives the queue's work.
            Excutor::Schedule([&, i] {
                order.push_back(i);
                if (std::this_thread::get_id() != mainThread) ++offMain;
            });
        }
        // A delayed action from this thread is handed to the main thread before it waits.
        Excutor::Schedule([&] { delayedRan = std::this_thread::get_id() == mainThread; }, 0.1f, true);
        // Set after the last Schedule call. The loop below reads this flag before the queue's
        // size, so once it sees true nothing more can be added behind its back.
        done = true;
    });
    while (!done.load() || Excutor::QueuedCount() > 0) app.RunFrame();  // drains while the worker feeds
    worker.join();
    // The queue is empty, but the delayed action may still be waiting for its 0.1 seconds.
    app.RunFrames(20);

    ASSERT_EQ(order.size(), static_cast<std::size_t>(kCount));
    for (int i = 0; i < kCount; ++i) ASSERT_EQ(order[i], i);
    EXPECT_EQ(offMain, 0);
    EXPECT_TRUE(delayedRan);
}

TEST_F(ExcutorTest, OneFrameRunsAtMostTenThousandActions) {
    int ran = 0;
    // Five more than one frame may run: the first frame takes 10000 and leaves 5, and the second
    // takes those.
    for (std::size_t i = 0; i < Excutor::kMaxActionsPerFrame + 5; ++i) Excutor::Schedule([&] { ++ran; });
    app.RunFrame();
    EXPECT_EQ(ran, 10000);
    EXPECT_EQ(Excutor::QueuedCount(), 5u);
    app.RunFrame();
    EXPECT_EQ(ran, 10005);
}

TEST_F(ExcutorTest, AnActionQueuedByAnActionRunsInTheSameDrain) {
    std::vector<int> ran;
    // While the first action runs, the second is already queued, so the nested one lands behind it
    // and the order is 1, 2, 3.
    Excutor::Schedule([&] {
        ran.push_back(1);
        Excutor::Schedule([&] { ran.push_back(3); });
    });
    Excutor::Schedule([&] { ran.push_back(2); });
    excutor->ExcuteTasks();
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
}

TEST_F(ExcutorTest, AThrowingActionIsLoggedAndTheRestRunNextFrame) {
    std::vector<int> ran;
    Excutor::Schedule([&] { ran.push_back(1); });
    // The exception ends this drain after the failing action has left the queue. The third action
    // stays for the next drain, and the failing one is not tried again.
    Excutor::Schedule([] { throw std::runtime_error("ad callback failed"); });
    Excutor::Schedule([&] { ran.push_back(3); });
    LogCapture log;
    excutor->ExcuteTasks();
    EXPECT_EQ(ran, std::vector<int>{1});
    EXPECT_TRUE(log.Contains("[Excutor] A queued action failed: ad callback failed"));
    excutor->ExcuteTasks();
    EXPECT_EQ(ran, (std::vector<int>{1, 3}));
}

TEST_F(ExcutorTest, DelaysCountScaledOrRealFrameTime) {
    struct Case {
        const char* name;
        float delay;
        bool ignoreTimeScale;
        float timeScale;
        int notYetAt;  // frames after scheduling at which it must not have run
        int doneBy;    // frames after scheduling by which it must have run (0: never within 200)
    };
    // At half speed 0.5 seconds of game time take a full second of real time, so the window lies
    // about twice as far out as in the first row. A notYetAt of 0 with a doneBy of 1 means exactly
    // the first frame after scheduling.
    const Case cases[] = {
        {"real time while paused", 0.5f, true, 0.0f, 25, 40},
        {"game time while paused", 0.5f, false, 0.0f, 200, 0},
        {"game time at half speed", 0.5f, false, 0.5f, 55, 70},
        {"no delay", 0.0f, false, 0.0f, 0, 1},
        {"a negative delay queues at once", -1.0f, false, 0.0f, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        world.time().SetTimeScale(c.timeScale);
        int frames = 0;
        int ranAt = -1;
        // frames is captured by reference, so the action records the number of the frame it runs
        // in. A ranAt of -1 means that it has not run.
        Excutor::Schedule([&] { ranAt = frames; }, c.delay, c.ignoreTimeScale);
        const int last = c.doneBy == 0 ? 200 : c.doneBy;
        for (frames = 1; frames <= last; ++frames) app.RunFrame();
        if (c.doneBy == 0) {
            EXPECT_EQ(ranAt, -1);
        } else {
            EXPECT_GT(ranAt, c.notYetAt);
            EXPECT_LE(ranAt, c.doneBy);
        }
        // Back to normal speed so that the action held by the paused row can finish. It refers to
        // variables of this row and must not run after they are gone. The cap of 1000 keeps the
        // loop from running forever.
        world.time().SetTimeScale(1.0f);
        while (Excutor::QueuedCount() > 0 || ranAt == -1) {  // let a held one finish before the next row
            if (++frames > 1000) break;
            app.RunFrame();
        }
    }
}

TEST_F(ExcutorTest, CoroutinesOnTheExcutorOutliveSceneLoads) {
    int ticks = 0;
    // The counter goes in as a parameter because the lambda object is gone while the coroutine
    // still runs.
    Excutor::RunCoroutine([](int& count) -> engine::Task {
        for (;;) {
            ++count;
            co_await Yielder::FixedUpdate();
        }
    }(ticks));
    app.RunFrames(3);
    ASSERT_TRUE(world.scenes().LoadScene(1));
    app.RunFrames(3);
    // One count at the start and one in each of the six frames: 1 + 3 + 3 = 7. A coroutine ended
    // by the scene load would have stopped at 4.
    EXPECT_EQ(ticks, 7);
}

TEST_F(ExcutorTest, DelayedCallbacksRunOnRealTimeThenFinish) {
    // Game time stands still for the whole test, so callbacks that run at all must be counting
    // real time.
    world.time().SetTimeScale(0.0f);
    std::vector<std::string> ran;
    Callback::CallSchedule([&] { ran.push_back("hide"); }, 0.25f, [&] { ran.push_back("hidden"); });
    // With a value the order is callback, value, delay: 250 is handed to the callback and 0.25 is
    // the wait in seconds.
    Callback::CallSchedule([&](int amount) { ran.push_back(std::to_string(amount)); }, 250, 0.25f);
    // With an empty callback the finish action is skipped too, which is why its text is missing
    // from the final list. The empty Call below does nothing.
    Callback::CallSchedule(std::function<void()>{}, 0.0f, [&] { ran.push_back("finish without callback"); });
    Callback::Call(std::function<void()>{});
    Callback::Call([&](int v) { ran.push_back("now " + std::to_string(v)); }, 1);
    app.RunFrames(10);
    // Ten frames are less than a quarter of a second, so only the immediate call has run.
    EXPECT_EQ(ran, std::vector<std::string>{"now 1"});
    app.RunFrames(20);
    EXPECT_EQ(ran, (std::vector<std::string>{"now 1", "hide", "hidden", "250"}));
}

// A wait for another task's end: the result comes on the next frame on the main thread, a
// missing task fails with "Task is null", a worker's exception fails with its message.
TEST_F(ExcutorTest, WaitingForATaskReportsItsEndOrWhyThereIsNone) {
    std::vector<std::string> got;
    // Task and callback are taken by value so that they live in the coroutine's frame while it
    // waits. Failure messages go into the same list as results, which keeps them in order of
    // arrival.
    auto waitFor = [&](auto task, auto onCompleted) {
        Excutor::RunCoroutine([](auto task, auto onCompleted, std::vector<std::string>& out) -> engine::Task {
            co_await Yielder::WaitForTaskCompletion(task, onCompleted, [&out](const std::string& why) { out.push_back(why); });
        }(task, onCompleted, got));
    };
    const engine::TaskHandle working = Excutor::RunCoroutine([]() -> engine::Task { co_await Yielder::Wait(0.5f); }());
    waitFor(working, std::function<void()>([&] { got.push_back("done"); }));
    // A default handle refers to no task, so the failure text arrives and the callback does not
    // run. The empty future below is treated the same way.
    waitFor(engine::TaskHandle{}, std::function<void()>([&] { got.push_back("never"); }));

    std::promise<int> answer;
    // Made shared because waitFor copies its task, and a plain future cannot be copied.
    waitFor(answer.get_future().share(), std::function<void(int)>([&](int v) { got.push_back(std::to_string(v)); }));
    std::promise<int> broken;
    waitFor(broken.get_future().share(), std::function<void(int)>([&](int) { got.push_back("never"); }));
    waitFor(std::shared_future<int>{}, std::function<void(int)>([&](int) { got.push_back("never"); }));

    // The two waits on nothing have reported by now. The half-second task and the two open
    // promises are still pending and silent.
    app.RunFrames(2);
    EXPECT_EQ(got, (std::vector<std::string>{"Task is null", "Task is null"}));
    std::thread worker([&] {
        answer.set_value(42);
        broken.set_exception(std::make_exception_ptr(std::runtime_error("no connection")));
    });
    // Joined before the frames run, so both promises are settled and the results come in the order
    // the waits were started.
    worker.join();
    app.RunFrames(3);
    EXPECT_EQ(got, (std::vector<std::string>{"Task is null", "Task is null", "42", "no connection"}));
    app.RunFrames(40);  // the half-second task ends
    EXPECT_EQ(got.back(), "done");
    EXPECT_EQ(got.size(), 5u);
}

TEST(Yielder, EqualDurationsGiveEqualWaitSteps) {
    // The same second given as seconds, as milliseconds and through the second helper. The compare
    // is exact, so 1000 ms must convert to precisely 1.0.
    const engine::TaskSuspend a = Yielder::Wait(1.0f), b = Yielder::WaitForMiliseconds(1000), c = Yielders::Get(1.0f);
    EXPECT_EQ(a.kind, engine::TaskWait::Scaled);
    EXPECT_EQ(a.seconds, b.seconds);
    EXPECT_EQ(a.kind, c.kind);
    EXPECT_EQ(a.seconds, c.seconds);
    EXPECT_EQ(Yielder::EndOfFrame().kind, engine::TaskWait::EndOfFrame);
}

}  // namespace
