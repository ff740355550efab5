#pragma once
// Waiting on a skeleton animation inside a Task:
//
//     co_await WaitForComplete(animator.state().SetAnimation(0, "attack", false));
//     co_await WaitForEnd(entry);        // until the entry has left its track
//
// Both resume in the task stage. WaitForComplete also lets go when the entry
// leaves its track before playing to its end (replaced or cleared), so a
// looping or interrupted animation never holds a task forever. A null entry
// (no such track) continues at once.
#include "engine/fx/TrackEntry.h"
#include "engine/task/Task.h"

#include <memory>

namespace engine {

inline TaskWaitUntil WaitForComplete(std::shared_ptr<const TrackEntry> entry) {
    return WaitUntil([entry] { return !entry || entry->IsComplete() || entry->IsEnded(); });
}

inline TaskWaitUntil WaitForEnd(std::shared_ptr<const TrackEntry> entry) {
    return WaitUntil([entry] { return !entry || entry->IsEnded(); });
}

}  // namespace engine
