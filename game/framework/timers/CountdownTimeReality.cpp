/*
 * Compares a target time with the World's clock on each period of an interval timer. The
 * constructor creates a Stream only when there is time left to count, so a null stream_ means
 * idle. The timer callback reaches the Stream through a weak pointer, which lets the countdown be
 * moved or destroyed while the timer exists.
 */
#include "game/framework/timers/CountdownTimeReality.h"

#include "engine/core/World.h"
#include "engine/time/Time.h"

#include <utility>

namespace game {

struct CountdownTimeReality::Stream {
    engine::Ticks target = 0;
    TickCallback onTick;
    CompleteCallback onComplete;
    IntervalSubscription timer;
};

CountdownTimeReality::CountdownTimeReality(engine::Ticks time, TickCallback onTick, engine::Ticks counterStep,
                                           CompleteCallback onComplete)
    : targetTime_(time) {
    engine::World* world = engine::World::TryCurrent();
    const engine::Ticks now = world != nullptr ? world->time().Now() : 0;
    // targetTime_ is already set here, so the getters answer even when no timer starts.
    if (world == nullptr || time - now <= 0) return;

    stream_ = std::make_shared<Stream>();
    stream_->target = time;
    stream_->onTick = std::move(onTick);
    stream_->onComplete = std::move(onComplete);
    std::weak_ptr<Stream> weak = stream_;
    // Divided as doubles to keep part seconds: a step of half kTicksPerSecond gives 0.5, where
    // integer division would give 0.
    const double seconds = static_cast<double>(counterStep) / static_cast<double>(engine::kTicksPerSecond);
    stream_->timer.Start(seconds, [weak] {
        // Held for the call: a callback may dispose or destroy the countdown.
        std::shared_ptr<Stream> s = weak.lock();
        if (!s) return;
        engine::World* w = engine::World::TryCurrent();
        if (w == nullptr) return;
        // Measured anew from the clock each time, so late periods add up no error.
        const engine::Ticks left = s->target - w->time().Now();
        if (left > 0) {
            if (s->onTick) s->onTick(left);
            return;
        }
        // Stopped first, so the callbacks see IsRunning as false. Since `s` holds the Stream,
        // onComplete still runs when onTick(0) destroys the countdown.
        s->timer.Stop();
        if (s->onTick) s->onTick(0);
        if (s->onComplete) s->onComplete();
    });
}

CountdownTimeReality::~CountdownTimeReality() { DisposeStream(); }

void CountdownTimeReality::DisposeStream() {
    if (stream_) stream_->timer.Stop();
    stream_.reset();
}

bool CountdownTimeReality::IsRunning() const { return stream_ && stream_->timer.active(); }

float CountdownTimeReality::DecreaseCountdown(engine::Ticks time) {
    targetTime_ = time > targetTime_ ? 0 : targetTime_ - time;
    return static_cast<float>(targetTime_);
}

}  // namespace game
