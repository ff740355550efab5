#pragma once
// CountDownTime: a countdown component stepping in scaled game time (skill buttons,
// skills, the revive panel). It stops with its object: the stepping task dies when
// the object is disabled or destroyed.
//
//     auto& count = object.AddComponent<CountDownTime>();
//     count.Initialize(10.0f, [] { Ready(); }, [](float fractionLeft) { Fill(fractionLeft); }, 10.0f, 1.0f);
//     count.StartRun();
//
// StartRun: while currentSecond > 0, wait `timeUpDate` scaled seconds, subtract it and
// call onUpdate(currentSecond / secondCountDown); at the end currentSecond is set back
// to secondCountDown and then onComplete runs. A count started at 0 or below completes
// at once. CountDownTimeUnScale is the same contract on real time.
#include "engine/core/FieldList.h"
#include "engine/core/Component.h"
#include "engine/task/Task.h"
#include "engine/task/TaskHandle.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <string>

namespace game {

class CountDownTime : public engine::Component {
public:
    using UpdateCallback = std::function<void(float fractionLeft)>;
    using CompleteCallback = std::function<void()>;

    // Stores the five values, then stops any running count.
    virtual void Initialize(float maxSecond, CompleteCallback onComplete, UpdateCallback onUpdate,
                            float currentSecond, float timeUpDate);
    virtual void StartRun();
    // currentSecond = secondCountDown, then StartRun.
    virtual void ReStartRun();
    virtual void StopRun();

    // Counts a custom length t (onUpdate gets t_left / t), then resets and completes.
    void StartRunCustomer(float time);

    float CurrentSecond() const { return currentSecond; }
    double GetTimeCurrent() const { return currentSecond; }
    double GetSecondHaveRun() const { return static_cast<double>(secondCountDown) - currentSecond; }
    float GetPercent() const { return currentSecond / secondCountDown; }
    // "{0:00}:{1:00}": whole minutes, then whole seconds of the minute (125.7 s -> "02:05").
    std::string GetStringMinSecond() const;

    bool IsRunning() const { return task_.IsRunning(); }

    // Template fields: secondCountDown, currentSecond, timeUpDate, stopOnDisable.
    ZX_COMPONENT_FIELDS(engine::Component, secondCountDown, currentSecond, timeUpDate, stopOnDisable)

    float secondCountDown = 0.0f;
    float currentSecond = 0.0f;
    UpdateCallback onUpdate;
    CompleteCallback onComplete;
    float timeUpDate = 1.0f;
    bool stopOnDisable = false;  // authored; the count does not read it

protected:
    engine::TaskHandle task_;

private:
    engine::Task Run();
    engine::Task RunCustomer(float time);
};

}  // namespace game
