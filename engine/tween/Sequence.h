#pragma once
// A handle to a sequence: a timeline of tweens, intervals and callbacks that plays as one
// tween (it loops, eases over its whole time, takes ids and a target, and can be placed in
// another sequence). Build it before it first updates:
//     Sequence s = tweens.CreateSequence();
//     s.Append(slideIn).Join(fadeIn).AppendInterval(0.5f).AppendCallback(showButtons);
// Append    places a tween at the current end of the timeline
// Join      starts a tween together with the last placed one
// Insert    places a tween at a given time (the timeline grows if needed)
// Prepend   moves everything later by the tween's length and places it at 0
// A tween can be placed only once, only before it has started, and a sequence cannot hold
// itself. Child tweens that loop forever play once inside a sequence.
#include "engine/tween/Tween.h"

#include <functional>
#include <memory>

namespace engine {

class SequenceTween;

class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(std::weak_ptr<TweenCore> core) : Tween(std::move(core)) {}

    Sequence& Append(const Tween& tween);
    Sequence& Join(const Tween& tween);
    Sequence& Insert(float atTime, const Tween& tween);
    Sequence& Prepend(const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float atTime, std::function<void()> callback);
    Sequence& PrependCallback(std::function<void()> callback);

private:
    std::shared_ptr<SequenceTween> Builder() const;
    std::shared_ptr<TweenCore> Child(const Tween& tween) const;
};

}  // namespace engine
