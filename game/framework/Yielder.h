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
#include "engine/task/Task.h"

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
};

}  // namespace game
