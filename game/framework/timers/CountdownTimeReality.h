#pragma once
// CountdownTimeReality: counts down to a moment on the device's local wall clock
// (energy regeneration, shop items, chests, online gifts, countdown buttons).
//
//     CountdownTimeReality count(target, [](engine::Ticks left) { ShowTime(left); },
//                                engine::kTicksPerSecond, [] { ShowReady(); });
//
// When the target lies ahead, an interval timer with the given step starts on the
// main thread; every step it computes the ticks left (target minus now on the
// World's clock) and calls onTick with them while they are above 0; once they are
// not, it calls onTick(0), then onComplete, and stops. The first call comes one
// step after construction. A target not in the future starts and calls nothing:
// the owner shows its finished state itself. Destroying the object stops the timer.
#include "engine/time/Clock.h"
#include "game/framework/timers/IntervalSubscription.h"

#include <functional>
#include <memory>

namespace game {

class CountdownTimeReality {
public:
    using TickCallback = std::function<void(engine::Ticks ticksLeft)>;
    using CompleteCallback = std::function<void()>;

    // An idle countdown.
    CountdownTimeReality() = default;
    CountdownTimeReality(engine::Ticks time, TickCallback onTick, engine::Ticks counterStep,
                         CompleteCallback onComplete);
    CountdownTimeReality(CountdownTimeReality&&) noexcept = default;
    CountdownTimeReality& operator=(CountdownTimeReality&&) noexcept = default;
    ~CountdownTimeReality();

    // Ends the timer, if one runs.
    void DisposeStream();
    // True while the timer runs.
    bool IsRunning() const;

    // Helpers on the target itself: StreamIsLive is target > 0, GetTimeRemain the target
    // as a float, DecreaseCountdown lowers the target by `time` (not below 0).
    bool StreamIsLive() const { return targetTime_ > 0; }
    float GetTimeRemain() const { return static_cast<float>(targetTime_); }
    float DecreaseCountdown(engine::Ticks time);

    engine::Ticks targetTime() const { return targetTime_; }

private:
    struct Stream;
    engine::Ticks targetTime_ = 0;
    std::shared_ptr<Stream> stream_;
};

}  // namespace game
