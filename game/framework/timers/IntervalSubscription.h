#pragma once
// IntervalSubscription: one repeating real-time timer on the live World's timers,
// ended when the subscription is stopped, moved over or destroyed. The countdowns
// of the meta game (energy, shop, chests, online gifts) tick through it.
//
//     IntervalSubscription ticks;
//     ticks.Start(1.0, [] { RefreshLabel(); });   // first call 1 s from now
//     ticks.Stop();                               // never calls again
//
// Stopping from inside the callback is safe. A subscription made in an earlier
// World is harmless in a later one.
#include "engine/time/Timers.h"

#include <cstdint>
#include <functional>

namespace game {

class IntervalSubscription {
public:
    IntervalSubscription() = default;
    ~IntervalSubscription() { Stop(); }
    IntervalSubscription(const IntervalSubscription&) = delete;
    IntervalSubscription& operator=(const IntervalSubscription&) = delete;
    IntervalSubscription(IntervalSubscription&& other) noexcept;
    IntervalSubscription& operator=(IntervalSubscription&& other) noexcept;

    // Replaces any running timer. False (with an error line) when no World is live.
    bool Start(double seconds, std::function<void()> onPeriod);
    void Stop();
    bool active() const;

private:
    engine::TimerHandle handle_;
    std::uint32_t world_ = 0;
};

}  // namespace game
