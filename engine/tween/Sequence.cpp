/*
 * Builds a timeline through a handle: the calls here work out a start time and pass the child or
 * callback to the SequenceTween behind it. Builder first checks that the timeline can still
 * change, then Child checks the tween to be placed. If either returns null the call leaves the
 * timeline as it was and still returns the handle, so a chain carries on.
 */
#include "engine/tween/Sequence.h"

#include "engine/log/Log.h"
#include "engine/tween/SequenceTween.h"

#include <algorithm>

namespace engine {

std::shared_ptr<SequenceTween> Sequence::Builder() const {
    auto seq = std::dynamic_pointer_cast<SequenceTween>(Core());
    if (!seq || !seq->CanEdit()) return nullptr;
    return seq;
}

std::shared_ptr<TweenCore> Sequence::Child(const Tween& tween) const {
    auto child = tween.Core();
    if (!child) {
        Log::Warning("[Tween] sequence: the tween to place is no longer alive; ignored");
        return nullptr;
    }
    if (child == Core()) {
        Log::Error("[Tween] sequence: a sequence cannot contain itself; ignored");
        return nullptr;
    }
    if (child->Nested() || child->Touched()) {
        Log::Warning("[Tween] sequence: a tween can only be placed once and before it starts; ignored");
        return nullptr;
    }
    // Only a warning: the child is still placed.
    if (child->settings.loops < 0) {
        Log::Warning("[Tween] sequence: a tween that loops forever plays once inside a sequence");
    }
    return child;
}

Sequence& Sequence::Append(const Tween& tween) {
    auto seq = Builder();
    if (auto child = seq ? Child(tween) : nullptr) seq->AddNode(seq->Length(), std::move(child), false);
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    auto seq = Builder();
    // LastStart moves with placed tweens and shifts, not with callbacks or appended intervals, so
    // a Join after AppendCallback still lines up with the last tween.
    if (auto child = seq ? Child(tween) : nullptr) seq->AddNode(seq->LastStart(), std::move(child), false);
    return *this;
}

Sequence& Sequence::Insert(float atTime, const Tween& tween) {
    auto seq = Builder();
    if (auto child = seq ? Child(tween) : nullptr) seq->AddNode(std::max(0.0f, atTime), std::move(child), false);
    return *this;
}

Sequence& Sequence::Prepend(const Tween& tween) {
    auto seq = Builder();
    if (auto child = seq ? Child(tween) : nullptr) {
        // Must come before Span is read, so the shift equals the span AddNode will see. Prepending
        // 0.5 s to a 2 s timeline moves the old entries to 0.5 and later, and the length becomes
        // 2.5.
        child->MarkNested();  // its span as a nested node
        seq->ShiftAll(child->Span());
        seq->AddNode(0.0, std::move(child), true);
    }
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    // An interval is no entry, only extra length, which the next Append then starts after.
    if (auto seq = Builder()) seq->ExtendTo(seq->Length() + std::max(0.0f, seconds));
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (auto seq = Builder()) seq->ShiftAll(std::max(0.0f, seconds));
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (auto seq = Builder()) seq->AddCallback(seq->Length(), std::move(callback), false);
    return *this;
}

Sequence& Sequence::InsertCallback(float atTime, std::function<void()> callback) {
    if (auto seq = Builder()) seq->AddCallback(std::max(0.0f, atTime), std::move(callback), false);
    return *this;
}

Sequence& Sequence::PrependCallback(std::function<void()> callback) {
    // Goes to the front of the entries, so it fires before others already at time 0, and nothing
    // is shifted.
    if (auto seq = Builder()) seq->AddCallback(0.0, std::move(callback), true);
    return *this;
}

}  // namespace engine
