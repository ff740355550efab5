/*
 * Adds the previous frame's stored deltas to the totals before replacing them, so time() lags the
 * current frame while realtime already includes it.
 */
#include "engine/time/Time.h"

#include <algorithm>

namespace engine {

Time::Time() : clock_(std::make_shared<SystemClock>()) {}

void Time::SetTimeScale(float scale) { timeScale_ = std::max(0.0f, scale); }

void Time::SetClock(std::shared_ptr<Clock> clock) {
    clock_ = clock ? std::move(clock) : std::make_shared<SystemClock>();
}

void Time::BeginFrame(float unscaledDelta) {
    unscaledDelta = std::max(0.0f, unscaledDelta);
    // time/unscaledTime are the values at the start of the frame.
    time_ += deltaTime_;
    unscaledTime_ += unscaledDeltaTime_;
    unscaledDeltaTime_ = unscaledDelta;
    // The scale is read here, so SetTimeScale during a frame takes effect with the next one.
    deltaTime_ = unscaledDelta * timeScale_;
    realtime_ += unscaledDelta;
    ++frameCount_;
}

}  // namespace engine
