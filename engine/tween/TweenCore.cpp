/*
 * Plays one timeline node by turning a clock position into cycles, value writes and callbacks.
 * Advance and Complete set elapsed_ and hand it to Goto, which compares it with total_, the
 * position last played, to find the cycles that ended in between. Rewind, BeginParentPass and
 * Rebase reset the flags by which Goto recognises a new pass. Since a callback can kill the node,
 * killed_ is tested again before any further work.
 */
#include "engine/tween/TweenCore.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {
// A frame that jumps over more cycles than this only plays the last ones (a forever-looping
// tween of a tiny duration after a long hitch).
constexpr long long kMaxCyclesPerStep = 4096;
}  // namespace

int TweenCore::EffectiveLoops() const {
    // An endless loop of zero-length cycles would never move on, and an endless child would give
    // its sequence no end, so both play one cycle.
    if (settings.loops < 0) return (nested_ || settings.duration <= 0.0) ? 1 : -1;
    return std::max(1, settings.loops);
}

double TweenCore::Span() const {
    const int loops = EffectiveLoops();
    if (loops < 0) return std::numeric_limits<double>::infinity();
    return settings.delay + settings.duration * loops;
}

// A position on a boundary counts the cycle as done: with a duration of 0.5, active 1.0 gives 2. A
// zero duration answers before the division.
long long TweenCore::CompletedCycles(double active) const {
    const int loops = EffectiveLoops();
    if (settings.duration <= 0.0) return loops;
    const auto k = static_cast<long long>(std::floor(active / settings.duration));
    return loops < 0 ? k : std::min<long long>(k, loops);
}

bool TweenCore::CheckTargetAlive() {
    if (settings.targetAlive()) return true;
    Kill(true);
    return false;
}

// The slot is empty while its callback runs, so the callback can install a new one without
// destroying the function being executed. The old one goes back only if the slot is still empty.
void TweenCore::FireNow(Callback& slot) {
    Callback running = std::move(slot);
    slot = nullptr;
    running();
    if (!slot) slot = std::move(running);
}

void TweenCore::Advance(double dt) {
    if (killed_ || finished_) return;
    elapsed_ += dt;
    Goto(elapsed_);
}

void TweenCore::Goto(double raw) {
    if (killed_) return;
    // Quick path: forwards inside the cycle already being played, where nothing but the value
    // can change.
    if (cycleValid_ && raw > total_ && raw < cycleStart_ + settings.duration) {
        total_ = raw;
        ApplyCycle(cycle_, raw - cycleStart_);
        if (killed_) return;
        Fire(callbacks.onUpdate);
        return;
    }
    cycleValid_ = false;
    const double span = Span();
    const double delay = settings.delay;
    const double t = std::clamp(raw, 0.0, span);

    if (raw < delay) {  // before the start: only a node moving back over its start has work
        const double prev = total_;
        total_ = t;
        if (captured_ && prev > delay) {
            ApplyCycle(0, 0.0);
            if (killed_) return;
            Fire(callbacks.onUpdate);
        }
        return;
    }

    // The first step of a pass goes on even if the clock has not moved; this is how a zero-length
    // node at 0 starts and completes.
    const bool firstOfPass = !passStarted_;
    if (t == total_ && !firstOfPass) return;
    const double prev = total_;
    total_ = t;
    const bool forward = t >= prev;
    if (firstOfPass) {
        passStarted_ = true;
        if (forward) {
            Fire(callbacks.onStart);
            if (killed_) return;
        }
    }
    // Reading the start values after onStart lets that callback still change where the node starts
    // from.
    if (!captured_) {
        captured_ = true;
        CaptureStart();
        rebasing_ = false;
        if (killed_) return;
    }

    const int loops = EffectiveLoops();
    const double cycleLength = settings.duration;
    const double active = t - delay;
    // At the end the count comes from loops, because the division can round down: 0.3 / 0.1 is
    // just under 3 in doubles and floors to 2.
    long long doneNew = (loops >= 0 && t >= span) ? loops : CompletedCycles(active);
    long long doneOld = (firstOfPass || prev < delay) ? 0 : CompletedCycles(prev - delay);
    const bool complete = forward && loops >= 0 && doneNew >= loops;

    if (forward) {
        doneOld = std::max(doneOld, doneNew - kMaxCyclesPerStep);
        // With no delay and a duration of 1, a step from 0.5 to 2.25 ends cycles 0 and 1 here,
        // then plays cycle 2 at 0.25 below.
        for (long long k = doneOld; k < doneNew; ++k) {
            ApplyCycle(k, cycleLength);
            if (killed_) return;
            if (complete && k == doneNew - 1) {
                Fire(callbacks.onUpdate);
                if (killed_) return;
            }
            Fire(callbacks.onStepComplete);
            if (killed_) return;
        }
        if (complete) {
            finished_ = true;
            if (!completeFired_) {
                completeFired_ = true;
                Fire(callbacks.onComplete);
                if (killed_) return;
            }
            if (!nested_ && settings.autoKill) Kill(false);
            return;
        }
    }

    long long cycle = doneNew;
    double pos = active - static_cast<double>(cycle) * cycleLength;
    // Only a backward step arrives here with all cycles done, for example over zero-length cycles;
    // it stays at the end of the last one.
    if (loops >= 0 && cycle >= loops) {
        cycle = loops - 1;
        pos = cycleLength;
    }
    ApplyCycle(cycle, std::clamp(pos, 0.0, cycleLength));
    if (killed_) return;
    cycle_ = cycle;
    cycleStart_ = delay + static_cast<double>(cycle) * cycleLength;
    cycleValid_ = cycleLength > 0.0 && pos < cycleLength;
    Fire(callbacks.onUpdate);
}

void TweenCore::Complete() {
    if (killed_ || finished_) return;
    // With no delay, 2.3 seconds into an endless loop of 1-second cycles, loops becomes 3 and the
    // clock jumps to 3.
    if (settings.loops < 0 && EffectiveLoops() < 0) {
        const double active = std::max(0.0, total_ - settings.delay);
        settings.loops = static_cast<int>(std::min<long long>(CompletedCycles(active) + 1, 1 << 30));
    }
    elapsed_ = Span();
    Goto(elapsed_);
}

void TweenCore::Rewind(bool applyStart) {
    if (killed_) return;
    if (rebasing_) {  // the first start values are still known: go back to those
        captured_ = true;
        rebasing_ = false;
    }
    if (applyStart && captured_) RewindValues();
    cycleValid_ = false;
    total_ = 0.0;
    passStarted_ = false;
    completeFired_ = false;
    finished_ = false;
}

void TweenCore::BeginParentPass(bool forward) {
    if (!forward) return;
    cycleValid_ = false;
    passStarted_ = false;
    completeFired_ = false;
    finished_ = false;
}

void TweenCore::Rebase() {
    BeginParentPass(true);
    if (!captured_) return;
    total_ = 0.0;
    cycleValid_ = false;
    captured_ = false;
    rebasing_ = true;
}

void TweenCore::Restart(bool includeDelay) {
    if (killed_) return;
    Rewind(true);
    paused_ = false;
    elapsed_ = includeDelay ? 0.0 : settings.delay;
    total_ = elapsed_;
}

void TweenCore::Kill(bool silent) {
    if (killed_) return;
    // Set before OnKilled and the callback, so a Kill made from inside either returns at once.
    killed_ = true;
    OnKilled(silent);
    if (silent) return;
    // Fire() refuses to run on a killed node; the kill callback is the one exception.
    Callback onKill = std::move(callbacks.onKill);
    callbacks.onKill = nullptr;
    if (onKill) onKill();
}

}  // namespace engine
