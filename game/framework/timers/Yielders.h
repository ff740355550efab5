#pragma once
// The same wait steps as Yielder, under the second set of names the game uses:
//
//     co_await Yielders::Get(1.5f);            // 1.5 s of scaled game time
#include "engine/task/Task.h"

namespace game {

class Yielders {
public:
    Yielders() = delete;

    static engine::TaskSuspend Get(float seconds) { return engine::Wait(seconds); }
    static engine::TaskSuspend EndOfFrame() { return engine::EndOfFrame(); }
    static engine::TaskSuspend FixedUpdate() { return engine::NextFrame(); }
};

}  // namespace game
