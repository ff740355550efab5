#pragma once
// Time: the frame clock of a World, advanced once per frame by the frame loop.
//
// Game code reaches it as `time()` inside a component, or `World::Current().time()`.
//   deltaTime          scaled seconds of this frame (unscaledDeltaTime * timeScale)
//   unscaledDeltaTime  real seconds of this frame (1/60 in fixed-step headless runs)
//   timeScale          settable, >= 0; 0 freezes scaled time (and scaled waits)
//   time               scaled seconds since start, at the beginning of this frame
//   unscaledTime       unscaled seconds since start, at the beginning of this frame
//   realtimeSinceStartup  seconds of real time run so far (the sum of the frames'
//                      unscaled steps, so deterministic headless)
//   frameCount         frames begun so far (1 during the first frame)
//   clock()            the wall clock (local-time ticks); SystemClock unless injected
#include "engine/time/Clock.h"

#include <cstdint>
#include <memory>

namespace engine {

class Time {
public:
    Time();

    float deltaTime() const { return deltaTime_; }
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }
    float timeScale() const { return timeScale_; }
    // Negative values are clamped to 0.
    void SetTimeScale(float scale);
    double time() const { return time_; }
    double unscaledTime() const { return unscaledTime_; }
    double realtimeSinceStartup() const { return realtime_; }
    std::int64_t frameCount() const { return frameCount_; }

    // The wall clock; tests inject a ManualClock.
    Clock& clock() const { return *clock_; }
    // The wall clock as a shared handle, for what keeps it past a later SetClock.
    std::shared_ptr<Clock> sharedClock() const { return clock_; }
    void SetClock(std::shared_ptr<Clock> clock);
    Ticks Now() const { return clock_->Now(); }

    // Starts a new frame of the given real length (seconds). Called by the frame loop.
    void BeginFrame(float unscaledDelta);

private:
    std::shared_ptr<Clock> clock_;
    float deltaTime_ = 0.0f;
    float unscaledDeltaTime_ = 0.0f;
    float timeScale_ = 1.0f;
    double time_ = 0.0;
    double unscaledTime_ = 0.0;
    double realtime_ = 0.0;
    std::int64_t frameCount_ = 0;
};

}  // namespace engine
