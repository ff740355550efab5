#pragma once
// Deferred work on the main thread. Any thread may queue an action; the queue is guarded by a
// lock and drained every frame (in the update stage) on the main thread, in queueing order, at
// most 10,000 actions per frame (the rest wait for the next frame). An action that throws is
// logged and ends that frame's drain; the actions behind it run in the next frame.
//
//     Excutor::Instance();                                   // at start-up, on the main thread
//     // on the ad network's thread:
//     Excutor::Schedule([=] { OnAdClosed(rewarded); });      // runs in the next frame
//     // on the main thread:
//     Excutor::Schedule([] { ShowRevive(); }, 0.5f, true);   // after 0.5 s of real time
//     Excutor::RunCoroutine(FadeMusic());                    // a task that outlives scene loads
//
// Actions queued while a drain runs (also by a running action) run in the same drain. A delay
// counts frame times (unscaled with ignoreTimeScale, else scaled, so time scale 0 holds it);
// a delay of 0 or less queues at once. The queue outlives the Excutor object: what is queued
// before the Excutor exists runs once it does. Create it at start-up on the main thread; a
// delayed Schedule from another thread is first handed to the main thread.
#include "game/framework/helpers/SingletonFreeAlive.h"

#include "engine/task/TaskHandle.h"

#include <atomic>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace engine {
class Task;
}

namespace game {

class Excutor : public SingletonFreeAlive<Excutor> {
public:
    using Action = std::function<void()>;
    static constexpr std::size_t kMaxActionsPerFrame = 10000;

    static void Schedule(Action task, float delayTime = 0.0f, bool ignoreTimeScale = false);
    // Starts the task on the Excutor's object, so it keeps running across scene loads.
    static engine::TaskHandle RunCoroutine(engine::Task task);
    // Actions waiting in the queue (read under the lock).
    static std::size_t QueuedCount();

    void Update() override;
    // Runs the queued actions (see the class comment). Called every frame by Update.
    void ExcuteTasks();

protected:
    void OnAwake() override;

private:
    // The queue shared by every thread; it is the process's one way into the main thread.
    struct Queue {
        std::mutex mutex;
        std::deque<Action> tasks;
        std::atomic<std::thread::id> mainThread{};
    };
    static Queue& Tasks();
    static bool OnMainThread();
    engine::Task Delayed(Action task, float delayTime, bool ignoreTimeScale);
};

}  // namespace game
