#pragma once
// The node behind a Sequence: a timeline of child nodes and callbacks at fixed times.
//
// Playing a stretch of the timeline walks it in steps that stop at every child's start and
// end and at every callback, so with any frame length the children start and finish, and the
// callbacks fire, in time order (at the same instant: in the order they were added; on a
// backward yoyo pass the order is reversed). A callback fires exactly once per pass, also on
// backward passes. The timeline is fixed once the sequence starts or is nested.
#include "engine/tween/TweenCore.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {

class SequenceTween final : public TweenCore {
public:
    SequenceTween();

    // False (after logging why) when the timeline can no longer change.
    bool CanEdit() const;
    // Places a child node at `at` seconds. With `front` it goes before every earlier entry at
    // the same time (Prepend).
    void AddNode(double at, std::shared_ptr<TweenCore> node, bool front);
    void AddCallback(double at, std::function<void()> callback, bool front);
    // Moves every entry `seconds` later (Prepend).
    void ShiftAll(double seconds);
    // Makes the timeline at least this long (AppendInterval).
    void ExtendTo(double length);
    double Length() const { return settings.duration; }
    double LastStart() const { return lastStart_; }
    void BeginParentPass(bool forward) override;
    void Rebase() override;

protected:
    void CaptureStart() override;
    void ApplyCycle(long long cycle, double pos) override;
    void RewindValues() override;
    void OnKilled(bool silent) override;

private:
    struct Entry {
        double start = 0.0;
        std::shared_ptr<TweenCore> node;   // or
        std::function<void()> callback;
        long long firedPass = -1;
    };

    void BeginPass(long long cycle);
    void StepTo(double s);

    std::vector<Entry> entries_;
    std::vector<double> boundaries_;  // sorted instants where something starts, ends or fires
    double lastStart_ = 0.0;
    double lastS_ = 0.0;
    long long lastCycle_ = -1;
    long long pass_ = 0;
};

}  // namespace engine
