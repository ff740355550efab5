/*
 * Plays a timeline of children and callbacks by converting eased progress into a time s and
 * walking from the previous time, lastS_, to it. Entries are added first; CaptureStart then
 * collects the sorted instants to stop at. ApplyCycle opens a pass through BeginPass when the
 * cycle changes, and StepTo visits the entries at each stop. The counter pass_ decides whether a
 * callback may fire again. Setters and callbacks can kill the sequence, so the walks check
 * Killed() after a visit and stop.
 */
#include "engine/tween/SequenceTween.h"

#include "engine/log/Log.h"

#include <algorithm>

namespace engine {

SequenceTween::SequenceTween() { settings.ease = Ease::Linear; }

bool SequenceTween::CanEdit() const {
    if (Killed()) return false;
    if (Nested() || Touched()) {
        Log::Warning("[Tween] a sequence can only be built before it starts and before it is nested; change ignored");
        return false;
    }
    return true;
}

void SequenceTween::AddNode(double at, std::shared_ptr<TweenCore> node, bool front) {
    at = std::max(0.0, at);
    // Marked before Span is read, so the end is computed from its span as a nested node.
    node->MarkNested();
    const double end = at + node->Span();
    Entry e;
    e.start = at;
    e.node = std::move(node);
    if (front) {
        entries_.insert(entries_.begin(), std::move(e));
    } else {
        entries_.push_back(std::move(e));
    }
    lastStart_ = at;
    // A child at 1 s with a span of 0.5 s stretches a 1 s timeline to 1.5 s; one that ends earlier
    // leaves the length alone.
    settings.duration = std::max(settings.duration, end);
}

void SequenceTween::AddCallback(double at, std::function<void()> callback, bool front) {
    at = std::max(0.0, at);
    Entry e;
    e.start = at;
    e.callback = std::move(callback);
    if (front) {
        entries_.insert(entries_.begin(), std::move(e));
    } else {
        entries_.push_back(std::move(e));
    }
    // A callback can lengthen the timeline but does not touch lastStart_, which Join relies on.
    settings.duration = std::max(settings.duration, at);
}

void SequenceTween::ShiftAll(double seconds) {
    for (Entry& e : entries_) e.start += seconds;
    lastStart_ += seconds;
    settings.duration += seconds;
}

void SequenceTween::ExtendTo(double length) { settings.duration = std::max(settings.duration, length); }

void SequenceTween::CaptureStart() {
    boundaries_.clear();
    for (const Entry& e : entries_) {
        boundaries_.push_back(e.start);
        if (e.node) boundaries_.push_back(e.start + e.node->Span());
    }
    std::sort(boundaries_.begin(), boundaries_.end());
    boundaries_.erase(std::unique(boundaries_.begin(), boundaries_.end()), boundaries_.end());
}

// Prepares the children and lastS_ for a new cycle. lastCycle_ is -1 before the first pass, so
// nothing is rebased or rewound then.
void SequenceTween::BeginPass(long long cycle) {
    const double length = settings.duration;
    const bool backward = IsBackwardCycle(cycle);
    const bool goingBack = lastCycle_ >= 0 && cycle < lastCycle_;  // a reversing parent
    const bool again = !goingBack && lastCycle_ >= 0 && !backward;
    lastCycle_ = cycle;
    ++pass_;
    if (goingBack) {
        // Going back enters a cycle at its finishing end: a forward one at the full length, a
        // backward one at 0. The children are left as they are, to be walked back from there.
        lastS_ = backward ? 0.0 : length;
        return;
    }
    if (again && settings.loopType == LoopType::Incremental) {
        for (Entry& e : entries_) {
            if (e.node) e.node->Rebase();
        }
    } else if (again && settings.loopType == LoopType::Restart) {
        // Rewinds last to first, so where several children write the same value, the earliest
        // entry's start value is the one that remains.
        for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
            if (it->node) it->node->Rewind(true);
            if (Killed()) return;
        }
    }
    for (Entry& e : entries_) {
        if (e.node) e.node->BeginParentPass(!backward);
    }
    lastS_ = backward ? length : 0.0;
}

void SequenceTween::ApplyCycle(long long cycle, double pos) {
    if (cycle != lastCycle_) {
        BeginPass(cycle);
        if (Killed()) return;
    }
    const double length = settings.duration;
    // The clamp keeps an ease that leaves 0..1 from running off the timeline.
    const double s = std::clamp(length * CycleProgress(cycle, pos), 0.0, length);
    const double from = lastS_;
    // With boundaries 0, 1 and 2, a long frame from 0.5 to 2.5 steps to 1, then 2, then 2.5. Both
    // ends are left out of the loop: from was visited by the previous step, or is the edge of a
    // new pass, and s is visited by the final StepTo.
    if (s > from) {
        for (double b : boundaries_) {
            if (b <= from) continue;
            if (b >= s) break;
            StepTo(b);
            if (Killed()) return;
        }
    } else if (s < from) {
        for (auto it = boundaries_.rbegin(); it != boundaries_.rend(); ++it) {
            if (*it >= from) continue;
            if (*it <= s) break;
            StepTo(*it);
            if (Killed()) return;
        }
    }
    StepTo(s);
}

void SequenceTween::StepTo(double s) {
    // When the time has not moved, the cycle decides the direction, so the first step of a
    // backward pass at the full length counts as backward.
    const bool forward = s > lastS_ || (s == lastS_ && !IsBackwardCycle(lastCycle_));
    lastS_ = s;
    const auto visit = [&](Entry& e) {
        if (e.node) {
            // Local time, negative while the child's start lies ahead and beyond its span once it
            // has ended.
            e.node->Goto(s - e.start);
            return;
        }
        const bool reached = forward ? s >= e.start : s <= e.start;
        if (reached && e.firedPass != pass_ && e.callback) {
            // Marked before the call, so a step caused by the callback itself cannot fire it again
            // in this pass.
            e.firedPass = pass_;
            e.callback();
        }
    };
    if (forward) {
        for (Entry& e : entries_) {
            visit(e);
            if (Killed()) return;
        }
    } else {
        for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
            visit(*it);
            if (Killed()) return;
        }
    }
}

void SequenceTween::Rebase() {
    TweenCore::Rebase();
    for (Entry& e : entries_) {
        if (e.node) e.node->Rebase();
    }
    ++pass_;
    // Makes the next ApplyCycle open a first pass, even if it is for the same cycle number as
    // before.
    lastCycle_ = -1;
    lastS_ = 0.0;
}

void SequenceTween::RewindValues() {
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
        if (it->node) it->node->Rewind(true);
        if (Killed()) return;
    }
    ++pass_;
    lastCycle_ = -1;
    lastS_ = 0.0;
}

void SequenceTween::BeginParentPass(bool forward) {
    TweenCore::BeginParentPass(forward);
    // A new parent pass lets the callbacks of this nested sequence fire again, and the loop passes
    // the same on to deeper sequences.
    ++pass_;
    for (Entry& e : entries_) {
        if (e.node) e.node->BeginParentPass(forward);
    }
}

void SequenceTween::OnKilled(bool silent) {
    for (Entry& e : entries_) {
        if (e.node) e.node->Kill(silent);
    }
}

}  // namespace engine
