#pragma once
// The wait steps of waiting tasks, by the names the game uses:
//
//     co_await Yielder::Wait(0.25f);           // 0.25 s of scaled game time
//     co_await Yielder::WaitForMiliseconds(500);
//     co_await Yielder::EndOfFrame();
//     co_await Yielder::FixedUpdate();          // the next physics step
//
// A wait step is a small value that any number of tasks may await, so there is nothing to
// build or cache per duration: the same duration always gives an equal step. The physics
// runs one step per frame, so the next fixed step is the next frame.
//
// WaitForTaskCompletion waits for another task (a waiting task by its handle, or a result
// coming from a worker thread as a future) and then schedules, for the next frame on the main
// thread, onCompleted (with the result) or onFailed (with a reason):
//
//     co_await Yielder::WaitForTaskCompletion(loading, [] { Ready(); }, [](const std::string& why) { Log(why); });
//
// No task at all (an empty handle, an invalid future) fails with "Task is null"; a future that
// ends in an exception fails with its message.
#include "engine/task/Task.h"
#include "engine/task/TaskHandle.h"
#include "game/framework/timers/Callback.h"

#include <chrono>
#include <exception>
#include <functional>
#include <future>
#include <memory>
#include <string>

namespace game {

class Yielder {
public:
    Yielder() = delete;

    static engine::TaskSuspend Wait(float seconds) { return engine::Wait(seconds); }
    static engine::TaskSuspend WaitForMiliseconds(unsigned milliseconds) {
        return Wait(static_cast<float>(milliseconds) / 1000.0f);
    }
    static engine::TaskSuspend EndOfFrame() { return engine::EndOfFrame(); }
    static engine::TaskSuspend FixedUpdate() { return engine::NextFrame(); }

    using FailedCallback = std::function<void(const std::string& reason)>;
    static constexpr const char* kTaskIsNull = "Task is null";

    static engine::TaskWaitUntil WaitForTaskCompletion(engine::TaskHandle task, std::function<void()> onCompleted,
                                                       FailedCallback onFailed) {
        return engine::WaitUntil([task, onCompleted = std::move(onCompleted), onFailed = std::move(onFailed)] {
            if (task.id() == 0) {
                Callback::CallSchedule(onFailed, std::string(kTaskIsNull), 0.0f);
                return true;
            }
            if (task.IsRunning()) return false;
            Callback::CallSchedule(onCompleted, 0.0f);
            return true;
        });
    }

    template <class T>
    static engine::TaskWaitUntil WaitForTaskCompletion(std::shared_future<T> task, std::function<void(T)> onCompleted,
                                                       FailedCallback onFailed) {
        return engine::WaitUntil([task, onCompleted = std::move(onCompleted), onFailed = std::move(onFailed)] {
            if (!task.valid()) {
                Callback::CallSchedule(onFailed, std::string(kTaskIsNull), 0.0f);
                return true;
            }
            if (task.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
            try {
                Callback::CallSchedule(onCompleted, task.get(), 0.0f);
            } catch (const std::exception& failure) {
                Callback::CallSchedule(onFailed, std::string(failure.what()), 0.0f);
            } catch (...) {
                Callback::CallSchedule(onFailed, std::string("Task failed"), 0.0f);
            }
            return true;
        });
    }
};

}  // namespace game
