#pragma once
// A handle to a running task (see Task.h). Copyable; Stop() ends the task at
// once (its coroutine frame is destroyed and it never resumes). Stale handles
// (finished task, stopped task, another World) are harmless no-ops.
#include <cstdint>

namespace engine {

class TaskHandle {
public:
    TaskHandle() = default;
    TaskHandle(std::uint64_t id, std::uint32_t world) : id_(id), world_(world) {}

    // Stops the task if it is still running.
    void Stop() const;
    // True while the task has neither finished nor been stopped.
    bool IsRunning() const;

    std::uint64_t id() const { return id_; }
    bool operator==(const TaskHandle&) const = default;

private:
    std::uint64_t id_ = 0;
    std::uint32_t world_ = 0;
};

}  // namespace engine
