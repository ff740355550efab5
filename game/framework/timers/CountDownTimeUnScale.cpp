/*
 * For StartRun and ReStartRun a flag takes the place of the stepping task: Update does the
 * counting while runStatus is set, so timeUpDate has no effect on it.
 */
#include "game/framework/timers/CountDownTimeUnScale.h"

#include "engine/time/Time.h"

#include <utility>

namespace game {

void CountDownTimeUnScale::Initialize(float maxSecond, CompleteCallback complete, UpdateCallback update,
                                      float current, float step) {
    runStatus = false;
    CountDownTime::Initialize(maxSecond, std::move(complete), std::move(update), current, step);
}

void CountDownTimeUnScale::ReStartRun() {
    currentSecond = secondCountDown;
    runStatus = true;
}

void CountDownTimeUnScale::Update() {
    if (!runStatus) return;
    currentSecond -= time().unscaledDeltaTime();
    if (onUpdate) onUpdate(currentSecond / secondCountDown);
    if (currentSecond <= 0.0f) {
        // Cleared before the callback, so a StartRun or ReStartRun made inside it stays in force.
        runStatus = false;
        if (CompleteCallback done = onComplete) done();
        currentSecond = secondCountDown;
    }
}

}  // namespace game
