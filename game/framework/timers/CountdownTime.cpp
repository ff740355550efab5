/*
 * Lowers a time left by a fixed step on each period of an interval timer. The state sits in a
 * heap-allocated Stream, so moving the countdown moves only a pointer and the timer callback still
 * finds it. When the last owner lets go, the Stream's subscription ends the timer.
 */
#include "game/framework/timers/CountdownTime.h"

#include <utility>

namespace game {

struct CountdownTime::Stream {
    float timeRemain = 0.0f;
    float counterStep = 1.0f;
    TickCallback onTick;
    CompleteCallback onComplete;
    IntervalSubscription timer;
};

CountdownTime::CountdownTime(float time, TickCallback onTick, CompleteCallback onComplete, float counterStep)
    : stream_(std::make_shared<Stream>()) {
    stream_->timeRemain = time;
    if (time <= 0.0f) return;
    stream_->counterStep = counterStep;
    stream_->onTick = std::move(onTick);
    stream_->onComplete = std::move(onComplete);
    // Weak, because the Stream owns the timer and a strong pointer in the timer's callback would
    // keep both alive.
    std::weak_ptr<Stream> weak = stream_;
    stream_->timer.Start(counterStep, [weak] {
        std::shared_ptr<Stream> s = weak.lock();
        if (!s) return;
        s->timeRemain -= s->counterStep;
        // Stopped before the callbacks, so IsRunning is already false inside them. The value is
        // not clamped: 1.5 s with a step of 1 ticks 0.5, then -0.5, and completes.
        if (s->timeRemain <= 0.0f) s->timer.Stop();
        if (s->onTick) s->onTick(s->timeRemain);
        if (s->timeRemain <= 0.0f && s->onComplete) s->onComplete();
    });
}

CountdownTime::~CountdownTime() { DisposeStream(); }

void CountdownTime::DisposeStream() {
    if (stream_) stream_->timer.Stop();
}

bool CountdownTime::IsRunning() const { return stream_ && stream_->timer.active(); }

float CountdownTime::GetTimeRemain() const { return stream_ ? stream_->timeRemain : 0.0f; }

float CountdownTime::DecreaseCountdown(float time) {
    if (!stream_) stream_ = std::make_shared<Stream>();
    stream_->timeRemain = time > stream_->timeRemain ? 0.0f : stream_->timeRemain - time;
    return stream_->timeRemain;
}

}  // namespace game
