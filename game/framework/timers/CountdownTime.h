#pragma once
// CountdownTime: an interval countdown in seconds (the sale-pack views).
//
//     CountdownTime count(2.0f, [](float left) { Show(left); }, [] { Done(); }, 1.0f);
//
// With a length above 0 an interval timer of `counterStep` real seconds starts; each
// step lowers the time left by the step, calls onTick with it and, once it reaches 0
// or less, calls onComplete and stops. A length of 0 or less starts nothing.
// Destroying the object stops the timer. (Not to be confused with the scene component
// CountDownTime, which steps in game time.)
#include "game/framework/timers/IntervalSubscription.h"

#include <functional>
#include <memory>

namespace game {

class CountdownTime {
public:
    using TickCallback = std::function<void(float secondsLeft)>;
    using CompleteCallback = std::function<void()>;

    CountdownTime() = default;
    CountdownTime(float time, TickCallback onTick, CompleteCallback onComplete, float counterStep);
    CountdownTime(CountdownTime&&) noexcept = default;
    CountdownTime& operator=(CountdownTime&&) noexcept = default;
    ~CountdownTime();

    void DisposeStream();
    bool IsRunning() const;

    bool StreamIsLive() const { return GetTimeRemain() > 0.0f; }
    float GetTimeRemain() const;
    // Lowers the time left by `time` (not below 0) and returns it.
    float DecreaseCountdown(float time);

private:
    struct Stream;
    std::shared_ptr<Stream> stream_;  // shared with the timer callback
};

}  // namespace game
