/*
 * Counts seconds down in a task that waits one step, subtracts it and reports the fraction left.
 * Run and RunCustomer share the handle task_, which StopRun stops and clears. The fraction is
 * divided by secondCountDown, so that has to be above 0 before a run, set by Initialize or by the
 * authored fields.
 */
#include "game/framework/timers/CountDownTime.h"

#include "engine/log/CompositeFormat.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <utility>

namespace game {

void CountDownTime::Initialize(float maxSecond, CompleteCallback complete, UpdateCallback update,
                               float current, float step) {
    secondCountDown = maxSecond;
    onComplete = std::move(complete);
    onUpdate = std::move(update);
    currentSecond = current;
    timeUpDate = step;
    StopRun();
}

void CountDownTime::StartRun() {
    StopRun();
    task_ = StartTask(Run());
}

void CountDownTime::ReStartRun() {
    currentSecond = secondCountDown;
    StartRun();
}

void CountDownTime::StopRun() {
    task_.Stop();
    task_ = {};
}

void CountDownTime::StartRunCustomer(float time) {
    StopRun();
    task_ = StartTask(RunCustomer(time));
}

engine::Task CountDownTime::Run() {
    while (currentSecond > 0.0f) {
        co_await engine::Wait(timeUpDate);
        // The last step is not clamped: 2.5 s with a step of 1 goes 1.5, 0.5, -0.5, so the final
        // onUpdate gets -0.2.
        currentSecond -= timeUpDate;
        if (onUpdate) onUpdate(currentSecond / secondCountDown);
    }
    currentSecond = secondCountDown;
    // Copied: the callback may re-initialise this count.
    if (CompleteCallback done = onComplete) done();
}

engine::Task CountDownTime::RunCustomer(float time) {
    // Counts in a local, so currentSecond and the getters built on it stand still during a custom
    // run.
    float t = time;
    while (t > 0.0f) {
        co_await engine::Wait(timeUpDate);
        t -= timeUpDate;
        if (onUpdate) onUpdate(t / time);
    }
    currentSecond = secondCountDown;
    if (CompleteCallback done = onComplete) done();
}

std::string CountDownTime::GetStringMinSecond() const {
    const int minutes = static_cast<int>(std::trunc(currentSecond / 60.0f));
    const int seconds = static_cast<int>(std::trunc(std::fmod(currentSecond, 60.0f)));
    return engine::Compose("{0:00}:{1:00}", minutes, seconds);
}

}  // namespace game
