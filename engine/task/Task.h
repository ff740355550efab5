#pragma once
// Task: the return type of a coroutine run by the engine, owned by a component.
//
//     Task Blink(SpriteRenderer& sprite) {          // a member coroutine of a component
//         for (int i = 0; i < 3; ++i) {
//             co_await Wait(0.2f);                  // scaled time: frozen at time scale 0
//             co_await NextFrame();
//         }
//         co_await WaitRealtime(1.0f);              // real time: runs while paused
//         co_await WaitUntil([&] { return ready; });
//         co_await FadeOut();                       // another Task, run to its end
//         co_await WhenAll(Volley(0), Volley(1));   // side by side, until both end
//         std::size_t first = co_await WhenAny(Dodge(), Timeout(2.0f));  // the rest are stopped
//     }
//     TaskHandle h = StartTask(Blink(sprite));      // inside the component
//
// Other waits live beside what they wait for: WaitForCompletion(tween) in
// engine/tween/TweenTasks.h, WaitForComplete/WaitForEnd(trackEntry) in
// engine/fx/TrackTasks.h, WaitForEvent<T>() in game/framework/events/EventTasks.h.
//
// A Task runs only once started (Component::StartTask or TaskScheduler::Start; the
// component must be enabled on an active object, which includes its Awake);
// it then runs at once up to its first co_await. Waiting tasks resume in the
// frame's task stage in the order they were started; EndOfFrame() resumes after
// rendering. A task stops (its frame is destroyed, it never resumes) when it
// ends, when its handle's Stop() is called, or when its owner is disabled or
// destroyed. Capture Refs, not raw pointers, to objects the task does not own.
//
// A task that throws is stopped: the error names its owner's object and the
// exception text, and the task's failure callback (see TaskScheduler::Start)
// hears the text. A task waiting in WhenAll/WhenAny on one that throws is
// stopped the same way.
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <limits>
#include <utility>
#include <vector>

namespace engine {

struct TaskRecord;
class TaskScheduler;

enum class TaskWait { None, NextFrame, EndOfFrame, Scaled, Realtime, Until };

namespace task_detail {
void Suspend(TaskRecord* record, TaskWait kind, double seconds);
void SuspendUntil(TaskRecord* record, std::function<bool()> predicate);
void SetLeaf(TaskRecord* record, std::coroutine_handle<> leaf);
void MarkFinished(TaskRecord* record);
// Records the exception on the task; it is stopped (and logged) once it gives control back.
void Fail(TaskRecord* record, std::exception_ptr error) noexcept;
bool Failed(const TaskRecord* record);
}  // namespace task_detail

class Task {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept {
            promise_type& p = h.promise();
            // A child that threw never hands control back to its parent: the whole task stops.
            if (p.continuation && !task_detail::Failed(p.record)) {
                task_detail::SetLeaf(p.record, p.continuation);
                return p.continuation;
            }
            task_detail::MarkFinished(p.record);
            return std::noop_coroutine();
        }
        void await_resume() const noexcept {}
    };

    struct promise_type {
        TaskRecord* record = nullptr;           // the running task this frame belongs to
        std::coroutine_handle<> continuation;   // the awaiting parent, for child tasks
        Task get_return_object() { return Task{Handle::from_promise(*this)}; }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { task_detail::Fail(record, std::current_exception()); }
    };

    Task() = default;
    Task(Task&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Task& operator=(Task&& o) noexcept {
        if (this != &o) {
            Reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { Reset(); }

    bool valid() const { return static_cast<bool>(handle_); }
    // Hands the coroutine frame over (the scheduler takes ownership).
    Handle Release() { return std::exchange(handle_, {}); }

    // co_await on a Task runs it as a child of the awaiting task, to its end.
    struct ChildAwaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        template <typename Promise>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> parent) noexcept {
            child.promise().record = parent.promise().record;
            child.promise().continuation = parent;
            task_detail::SetLeaf(parent.promise().record, child);
            return child;
        }
        void await_resume() const noexcept {}
    };
    ChildAwaiter operator co_await() & noexcept { return {handle_}; }
    ChildAwaiter operator co_await() && noexcept { return {handle_}; }

private:
    explicit Task(Handle h) : handle_(h) {}
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

// ---- awaitables (only inside a Task) ----

struct TaskSuspend {
    TaskWait kind;
    double seconds = 0.0;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Handle h) const noexcept { task_detail::Suspend(h.promise().record, kind, seconds); }
    void await_resume() const noexcept {}
};

struct TaskWaitUntil {
    std::function<bool()> predicate;
    bool await_ready() const { return !predicate || predicate(); }
    void await_suspend(Task::Handle h) { task_detail::SuspendUntil(h.promise().record, std::move(predicate)); }
    void await_resume() const noexcept {}
};

// WhenAll / WhenAny: the child tasks run side by side as tasks of the awaiting
// task's owner (started in order, each at once up to its first co_await); the
// awaiting task resumes as soon as the last (WhenAll) or the first (WhenAny)
// of them ends, within the same task stage. WhenAny gives the index of the one
// that ended first and stops the others. Stopping the awaiting task stops them all.
namespace task_detail {
struct GroupState {
    TaskScheduler* scheduler = nullptr;  // set once the children are started
    std::vector<Task> tasks;             // handed to the scheduler when the wait begins
    std::vector<std::uint64_t> ids;      // the started children
    bool any = false;
    std::size_t first = std::numeric_limits<std::size_t>::max();
};
// Starts the children; false when nothing is left to wait for (the task goes on at once).
bool StartGroup(TaskRecord* record, GroupState& group);
// Stops the children still running.
void StopGroup(GroupState& group) noexcept;
}  // namespace task_detail

template <bool Any>
struct TaskGroupAwaiter {
    task_detail::GroupState group;
    explicit TaskGroupAwaiter(std::vector<Task> tasks) {
        group.tasks = std::move(tasks);
        group.any = Any;
    }
    TaskGroupAwaiter(TaskGroupAwaiter&&) = default;
    TaskGroupAwaiter(const TaskGroupAwaiter&) = delete;
    TaskGroupAwaiter& operator=(const TaskGroupAwaiter&) = delete;
    ~TaskGroupAwaiter() { task_detail::StopGroup(group); }

    bool await_ready() const noexcept { return group.tasks.empty(); }
    bool await_suspend(Task::Handle h) { return task_detail::StartGroup(h.promise().record, group); }
    auto await_resume() noexcept {
        task_detail::StopGroup(group);
        if constexpr (Any) return group.first;
    }
};

inline TaskGroupAwaiter<false> WhenAll(std::vector<Task> tasks) { return TaskGroupAwaiter<false>(std::move(tasks)); }
inline TaskGroupAwaiter<true> WhenAny(std::vector<Task> tasks) { return TaskGroupAwaiter<true>(std::move(tasks)); }
namespace task_detail {
template <typename... More>
std::vector<Task> Collect(Task first, More... more) {
    std::vector<Task> tasks;
    tasks.push_back(std::move(first));
    (tasks.push_back(std::move(more)), ...);
    return tasks;
}
}  // namespace task_detail
template <typename... More>
TaskGroupAwaiter<false> WhenAll(Task first, More... more) {
    return WhenAll(task_detail::Collect(std::move(first), std::move(more)...));
}
template <typename... More>
TaskGroupAwaiter<true> WhenAny(Task first, More... more) {
    return WhenAny(task_detail::Collect(std::move(first), std::move(more)...));
}

// Resumes in the next frame's task stage.
inline TaskSuspend NextFrame() { return {TaskWait::NextFrame}; }
// Resumes at the end of this frame, after rendering.
inline TaskSuspend EndOfFrame() { return {TaskWait::EndOfFrame}; }
// Resumes once this many scaled seconds have passed (never while time scale is 0); at least one frame.
inline TaskSuspend Wait(double seconds) { return {TaskWait::Scaled, seconds}; }
// Resumes once this many real seconds have passed, whatever the time scale; at least one frame.
inline TaskSuspend WaitRealtime(double seconds) { return {TaskWait::Realtime, seconds}; }
// Continues at once if the predicate holds, else checks it every frame in the task stage.
inline TaskWaitUntil WaitUntil(std::function<bool()> predicate) { return {std::move(predicate)}; }

}  // namespace engine
