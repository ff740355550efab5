#pragma once
// CountDownTimeUnScale: a CountDownTime that counts every frame in real time, so it
// runs on while the game is paused (time scale 0). Its users hold the base class;
// the scene decides which of the two is placed.
//
// Every frame while running: currentSecond -= the unscaled frame time, onUpdate with
// the fraction left; at 0 or below it stops, calls onComplete, then resets
// currentSecond to secondCountDown.
#include "game/framework/timers/CountDownTime.h"

namespace game {

class CountDownTimeUnScale : public CountDownTime {
public:
    void Initialize(float maxSecond, CompleteCallback onComplete, UpdateCallback onUpdate, float currentSecond,
                    float timeUpDate) override;
    void StartRun() override { runStatus = true; }
    void ReStartRun() override;
    void StopRun() override { runStatus = false; }

    void Update() override;

    bool runStatus = false;
};

}  // namespace game
