#pragma once
// Waiting on a tween inside a Task:
//
//     co_await WaitForCompletion(DOFade(panel, 0.0f, 0.3f).SetUpdate(true));
//
// Resumes in the task stage once the tween has reached its end or been killed
// (a killed tween never completes, so the task never waits on it forever). The
// tween runs on its own clock: one set to unscaled time finishes, and frees the
// task, while the time scale is 0.
#include "engine/task/Task.h"
#include "engine/tween/Tween.h"

namespace engine {

inline TaskWaitUntil WaitForCompletion(Tween tween) {
    return WaitUntil([tween] { return !tween.IsAlive() || tween.IsComplete(); });
}

}  // namespace engine
