#pragma once
// TaskScheduler: runs the Tasks of one World (reach it as world.tasks()).
// Components start tasks with Component::StartTask; code without a component
// uses World-level tasks (StartPersistent) that survive scene loads.
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/task/Task.h"
#include "engine/task/TaskHandle.h"

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Component;
class Time;

// One started task (internal to the scheduler and the awaitables).
struct TaskRecord {
    std::uint64_t id = 0;
    Task::Handle root;                 // owned coroutine frame (destroying it destroys children)
    std::coroutine_handle<> leaf;      // the innermost running child, resumed next
    Ref<Component> owner;
    TaskWait wait = TaskWait::None;
    double until = 0.0;
    std::int64_t frame = 0;            // frame count when it suspended
    std::uint64_t endOfFramePass = 0;  // end-of-frame pass count when it suspended
    std::function<bool()> predicate;
    bool running = false;
    bool finished = false;
    bool dead = false;                 // finished or stopped, frame destroyed
    bool failed = false;               // threw; `failure` holds the exception text
    std::string failure;
    std::function<void(std::string_view)> onFailed;
    std::uint64_t waiter = 0;          // the task waiting on this one in WhenAll/WhenAny
};

class TaskScheduler {
public:
    TaskScheduler(const Time& time, std::uint32_t worldSerial);
    ~TaskScheduler();
    TaskScheduler(const TaskScheduler&) = delete;
    TaskScheduler& operator=(const TaskScheduler&) = delete;

    // Starts a task owned by the component and runs it to its first co_await.
    // A disabled or inactive owner logs an error and the task is dropped.
    // onFailed hears the exception text if the task throws (after the error is logged).
    using FailureCallback = std::function<void(std::string_view what)>;
    TaskHandle Start(Component& owner, Task task, FailureCallback onFailed = {});
    // Starts a task owned by the World's persistent task runner object.
    TaskHandle StartPersistent(Task task);

    void Stop(const TaskHandle& handle);
    bool IsRunning(const TaskHandle& handle) const;
    // Stops every task of the owner (on disable and destroy).
    void StopTasksOf(const Component& owner);
    void StopAll();
    std::size_t runningCount() const;

    // Frame loop: the task stage, and the end-of-frame pass after rendering.
    void Tick();
    void RunEndOfFrame();

    // Used by the awaitables.
    void Suspend(TaskRecord& record, TaskWait kind, double seconds);
    bool StartGroup(TaskRecord& record, task_detail::GroupState& group);
    void StopGroup(task_detail::GroupState& group);

private:
    TaskHandle Launch(Component& owner, Task task, FailureCallback onFailed, std::uint64_t waiter);
    TaskRecord* Find(std::uint64_t id) const;
    bool Alive(std::uint64_t id) const;
    void Resume(TaskRecord& record);
    void Kill(TaskRecord& record);
    // Logs the failure, tells the task's failure callback and stops it.
    void Fail(TaskRecord& record);
    // A child of a WhenAll/WhenAny ended: its waiter goes on (or fails) at once.
    void WakeWaiter(const TaskRecord& child);
    bool GroupDone(task_detail::GroupState& group) const;
    void Compact();

    const Time& time_;
    std::uint32_t worldSerial_;
    std::uint64_t nextId_ = 1;
    std::uint64_t endOfFramePass_ = 0;
    int passes_ = 0;  // Tick/RunEndOfFrame nesting; records are removed only outside
    std::vector<std::unique_ptr<TaskRecord>> records_;  // in start order
    Ref<Component> runner_;
};

}  // namespace engine
