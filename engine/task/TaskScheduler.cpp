/*
 * Runs coroutine tasks by keeping one record per started task and resuming the innermost frame of
 * each when its wait is over. A start runs the task up to its first wait; the awaitables then
 * reach the free functions here, which write the kind of wait on the record, and the two frame
 * passes read it back to decide whom to resume. Whatever runs inside a task may start or stop
 * tasks, so records are only marked dead during a pass and are erased by Compact once no pass is
 * open. A task that ends or throws also wakes the task waiting on it.
 */
#include "engine/task/TaskScheduler.h"

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/task/TaskRunner.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <exception>
#include <string>

namespace engine {

namespace task_detail {

void Suspend(TaskRecord* record, TaskWait kind, double seconds) {
    if (record == nullptr) return;
    if (World* world = World::TryCurrent()) world->tasks().Suspend(*record, kind, seconds);
}

void SuspendUntil(TaskRecord* record, std::function<bool()> predicate) {
    if (record == nullptr) return;
    // The predicate goes on the record, not into the coroutine, so that Tick can test it without
    // resuming the task.
    record->predicate = std::move(predicate);
    Suspend(record, TaskWait::Until, 0.0);
}

void SetLeaf(TaskRecord* record, std::coroutine_handle<> leaf) {
    if (record != nullptr) record->leaf = leaf;
}

void MarkFinished(TaskRecord* record) {
    if (record != nullptr) record->finished = true;
}

// Called from inside the failing coroutine, so it only notes the text; rethrowing is the way to
// reach what() behind an exception_ptr. The frame is destroyed later, in Resume.
void Fail(TaskRecord* record, std::exception_ptr error) noexcept {
    if (record == nullptr) return;
    record->failed = true;
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        record->failure = e.what();
    } catch (...) {
        record->failure = "an exception that is not a std::exception";
    }
}

bool Failed(const TaskRecord* record) { return record != nullptr && record->failed; }

bool StartGroup(TaskRecord* record, GroupState& group) {
    World* world = World::TryCurrent();
    if (record == nullptr || world == nullptr) return false;
    return world->tasks().StartGroup(*record, group);
}

void StopGroup(GroupState& group) noexcept {
    if (group.scheduler != nullptr) group.scheduler->StopGroup(group);
}

}  // namespace task_detail

void TaskHandle::Stop() const {
    World* world = World::TryCurrent();
    // Every scheduler numbers its tasks from 1, so id 5 of one World could name another task in
    // the next. The serial check keeps an old handle from stopping it.
    if (world != nullptr && world->serial() == world_) world->tasks().Stop(*this);
}

bool TaskHandle::IsRunning() const {
    World* world = World::TryCurrent();
    return world != nullptr && world->serial() == world_ && world->tasks().IsRunning(*this);
}

TaskScheduler::TaskScheduler(const Time& time, std::uint32_t worldSerial) : time_(time), worldSerial_(worldSerial) {}

TaskScheduler::~TaskScheduler() { StopAll(); }

TaskHandle TaskScheduler::Start(Component& owner, Task task, FailureCallback onFailed) {
    return Launch(owner, std::move(task), std::move(onFailed), 0);
}

// Puts the coroutine on a new record and runs it at once. The record is appended before Resume, so
// tasks started by this one get higher ids and later places, which keeps records_ sorted for Find.
// The handle can come back for a task that has already ended.
TaskHandle TaskScheduler::Launch(Component& owner, Task task, FailureCallback onFailed, std::uint64_t waiter) {
    if (!task.valid()) return {};
    // Enabled on an active object (Awake may start tasks before OnEnable has run).
    const bool canRun = owner.object_ != nullptr && !owner.destroyed_ && owner.enabled_ &&
                        owner.object_->activeInHierarchy();
    if (!canRun) {
        Log::Error("[Tasks] a task cannot start on '{}': the component is disabled or its object inactive",
                   owner.id().IsNull() ? std::string("(destroyed)") : owner.gameObject().name());
        return {};  // the Task destroys its frame
    }
    auto record = std::make_unique<TaskRecord>();
    TaskRecord& r = *record;
    r.id = nextId_++;
    r.root = task.Release();
    // The promise needs the record before the first resume, since the awaitables find their task
    // through it.
    r.root.promise().record = &r;
    r.leaf = r.root;
    r.owner = owner;
    r.onFailed = std::move(onFailed);
    r.waiter = waiter;
    ++owner.taskCount_;
    records_.push_back(std::move(record));
    const TaskHandle handle{r.id, worldSerial_};
    Resume(r);
    return handle;
}

TaskHandle TaskScheduler::StartPersistent(Task task) {
    Component* runner = runner_.Get();
    // Made on first use, and made again if the Ref no longer finds the runner.
    if (runner == nullptr) {
        World& world = World::Current();
        SceneObject& holder = world.CreateObject("[Tasks]");
        world.DontDestroyOnLoad(holder);
        runner = &holder.AddComponent<TaskRunner>();
        runner_ = runner;
    }
    return Start(*runner, std::move(task));
}

// Binary search by id: ids only grow, records are appended and erasing keeps their order. Id 0,
// held by an empty handle, matches nothing.
TaskRecord* TaskScheduler::Find(std::uint64_t id) const {
    auto it = std::lower_bound(records_.begin(), records_.end(), id,
                               [](const std::unique_ptr<TaskRecord>& r, std::uint64_t v) { return r->id < v; });
    return it != records_.end() && (*it)->id == id ? it->get() : nullptr;
}

// Kills without waking a waiter; a group waiting on this task notices at its next predicate check
// in Tick.
void TaskScheduler::Stop(const TaskHandle& handle) {
    if (TaskRecord* r = Find(handle.id())) Kill(*r);
}

bool TaskScheduler::IsRunning(const TaskHandle& handle) const { return Alive(handle.id()); }

bool TaskScheduler::Alive(std::uint64_t id) const {
    const TaskRecord* r = Find(id);
    return r != nullptr && !r->dead && !r->finished;
}

void TaskScheduler::StopTasksOf(const Component& owner) {
    const ObjectId id = owner.id();
    ++passes_;  // destroying a frame may run code that stops more tasks
    // The size is read again on each round, so a task started by a frame's destructors is stopped
    // too.
    for (std::size_t i = 0; i < records_.size(); ++i) {
        TaskRecord& r = *records_[i];
        if (!r.dead && r.owner.id() == id) Kill(r);
    }
    --passes_;
    Compact();
}

void TaskScheduler::StopAll() {
    ++passes_;
    for (std::size_t i = 0; i < records_.size(); ++i) Kill(*records_[i]);
    --passes_;
    Compact();
}

std::size_t TaskScheduler::runningCount() const {
    return static_cast<std::size_t>(
        std::count_if(records_.begin(), records_.end(), [](const auto& r) { return !r->dead; }));
}

// Runs the task until it suspends, ends or throws, then settles what happened meanwhile. While
// running is set, Kill only marks the record, because a coroutine's frame must not be destroyed
// while it executes.
void TaskScheduler::Resume(TaskRecord& r) {
    if (r.dead || r.running) return;
    ++passes_;  // what runs now may stop tasks; r and its waiter stay in place until the pass ends
    r.wait = TaskWait::None;
    r.running = true;
    r.leaf.resume();
    r.running = false;
    if (r.failed) {
        // A Kill during the run may have set dead with the frame still there. Clearing it lets the
        // Kill inside Fail do the real release instead of returning early.
        r.dead = false;
        Fail(r);
    } else if (r.finished || r.dead) {
        r.dead = false;  // let Kill release it
        Kill(r);
        WakeWaiter(r);
    }
    --passes_;
}

void TaskScheduler::Fail(TaskRecord& r) {
    const Component* owner = r.owner.Get();
    // The name is read and the callback moved out before Kill, which resets the owner. The
    // callback runs last, when the task is already gone and its waiter has been told.
    const std::string who = owner != nullptr ? owner->gameObject().name() : std::string("(destroyed)");
    Log::Error("[Tasks] a task on '{}' threw and was stopped: {}", who, r.failure);
    FailureCallback hook = std::move(r.onFailed);
    r.onFailed = nullptr;
    const std::string what = r.failure;
    Kill(r);
    WakeWaiter(r);
    if (hook) hook(what);
}

void TaskScheduler::WakeWaiter(const TaskRecord& child) {
    if (child.waiter == 0) return;
    TaskRecord* w = Find(child.waiter);
    if (w == nullptr || w->dead || w->failed) return;
    if (child.failed) {
        // What the waiter waited for cannot happen: it fails with the child's error.
        w->failed = true;
        w->failure = child.failure;
        if (w->running) Kill(*w);  // Resume finishes it once it gives control back
        else Fail(*w);
        return;
    }
    // A waiter that is still running is inside StartGroup, which checks the group itself after
    // launching, so it must not be resumed here.
    if (w->running || w->wait != TaskWait::Until || !w->predicate || !w->predicate()) return;
    // Cleared before resuming, since the task may set a new predicate at its next wait and
    // clearing afterwards would erase it.
    w->predicate = nullptr;
    Resume(*w);
}

// A child that never started has id 0, is not alive and so counts as ended. With ids 7, 8, 9 and
// only 8 ended, WhenAny stores first = 1 and is done, while WhenAll stops at 7 and is not.
bool TaskScheduler::GroupDone(task_detail::GroupState& g) const {
    for (std::size_t i = 0; i < g.ids.size(); ++i) {
        const bool ended = !Alive(g.ids[i]);
        if (g.any && ended) {
            g.first = i;
            return true;
        }
        if (!g.any && !ended) return false;
    }
    return !g.any;
}

bool TaskScheduler::StartGroup(TaskRecord& r, task_detail::GroupState& g) {
    g.scheduler = this;
    // Children left unlaunched, because an earlier one already decided a WhenAny or the owner went
    // away, are destroyed with this local vector.
    std::vector<Task> tasks = std::move(g.tasks);
    g.tasks.clear();
    for (Task& t : tasks) {
        Component* owner = r.owner.Get();
        if (owner == nullptr || r.dead || (g.any && GroupDone(g))) break;
        g.ids.push_back(Launch(*owner, std::move(t), {}, r.id).id());
    }
    // True keeps the coroutine suspended, so control returns to Resume, which releases the frame.
    if (r.dead) return true;  // stopped meanwhile: it never resumes
    if (GroupDone(g)) return false;
    // Holding g by reference works because the group lives in the awaiter, inside the waiting
    // task's own frame.
    r.predicate = [this, &g] { return GroupDone(g); };
    Suspend(r, TaskWait::Until, 0.0);
    return true;
}

void TaskScheduler::StopGroup(task_detail::GroupState& g) {
    for (std::uint64_t id : g.ids) {
        if (TaskRecord* c = Find(id)) Kill(*c);
    }
}

// Destroying the root frame also destroys child Tasks and group awaiters held in it, which stop
// their own children through here. Setting dead first makes a repeated call return, and root is
// cleared only after destroy so that a nested Compact keeps the record.
void TaskScheduler::Kill(TaskRecord& r) {
    if (r.dead) return;
    r.dead = true;
    if (r.running) {
        // Stopped from inside itself: the frame is destroyed once it suspends.
        return;
    }
    if (r.root) r.root.destroy();
    r.root = {};
    r.leaf = {};
    if (Component* owner = r.owner.Get()) --owner->taskCount_;
    r.owner.Reset();
}

void TaskScheduler::Suspend(TaskRecord& r, TaskWait kind, double seconds) {
    r.wait = kind;
    r.frame = time_.frameCount();
    r.endOfFramePass = endOfFramePass_;
    // Wait(0.2) at time 5.0 gives until = 5.2: a tick at 5.19 leaves the task waiting, one at 5.21
    // resumes it.
    if (kind == TaskWait::Scaled) r.until = time_.time() + seconds;
    if (kind == TaskWait::Realtime) r.until = time_.realtimeSinceStartup() + seconds;
}

void TaskScheduler::Tick() {
    ++passes_;
    // Tasks started during this pass lie beyond n and have already run to their first wait, so
    // they are first checked next time.
    const std::size_t n = records_.size();
    const std::int64_t frame = time_.frameCount();
    for (std::size_t i = 0; i < n; ++i) {
        TaskRecord& r = *records_[i];
        if (r.dead || r.running) continue;
        bool ready = false;
        switch (r.wait) {
            case TaskWait::NextFrame: ready = frame > r.frame; break;
            case TaskWait::Scaled: ready = frame > r.frame && time_.time() >= r.until; break;
            case TaskWait::Realtime: ready = frame > r.frame && time_.realtimeSinceStartup() >= r.until; break;
            case TaskWait::Until: ready = !r.predicate || r.predicate(); break;
            case TaskWait::EndOfFrame:
            case TaskWait::None: break;
        }
        // The predicate may have stopped its own task, hence the second look at dead.
        if (ready && !r.dead) {
            r.predicate = nullptr;
            Resume(r);
        }
    }
    --passes_;
    Compact();
}

void TaskScheduler::RunEndOfFrame() {
    ++passes_;
    // Raised before the loop: tasks that were waiting carry a lower number and are due, while one
    // that waits for the end of frame again during this pass carries the new number and stays for
    // the next.
    ++endOfFramePass_;
    const std::size_t n = records_.size();
    for (std::size_t i = 0; i < n; ++i) {
        TaskRecord& r = *records_[i];
        if (!r.dead && !r.running && r.wait == TaskWait::EndOfFrame && r.endOfFramePass < endOfFramePass_) Resume(r);
    }
    --passes_;
    Compact();
}

void TaskScheduler::Compact() {
    if (passes_ != 0) return;
    // A record stopped while running keeps its frame until it suspends.
    std::erase_if(records_, [](const std::unique_ptr<TaskRecord>& r) { return r->dead && !r->running && !r->root; });
}

}  // namespace engine
