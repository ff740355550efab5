/*
 * Turns eased progress into a point on the curve and passes it to the setter, plus a unit
 * direction to onDirection when that is set. ApplyCycle adds rebaseShift_ and the runs of earlier
 * incremental cycles to the point. Rebase folds finished runs into rebaseShift_, and RewindValues
 * clears it before writing the start point.
 */
#include "engine/tween/PathTween.h"

#include <algorithm>

namespace engine {

PathTween::PathTween(Setter setter, CatmullRomPath path, PathOptions options)
    : setter_(std::move(setter)), path_(std::move(path)), options_(std::move(options)) {
    settings.ease = Ease::Linear;
    // Zero would make both direction points coincide; a negative value would turn the direction
    // round.
    if (options_.lookAhead <= 0.0f) options_.lookAhead = 0.01f;
}

TVec3 PathTween::PointAt(float f) const {
    return options_.constantSpeed ? path_.PointAtFraction(f) : path_.PointAtParam(f);
}

void PathTween::Rebase() {
    if (Captured()) {
        const long long runs = settings.loopType == LoopType::Incremental ? EffectiveLoops() : 1;
        // Net runs to carry over: 3 Incremental loops give 3, 3 Yoyo loops give 1 because pairs
        // cancel, Restart gives 1.
        const long long ends = settings.loopType == LoopType::Yoyo ? EffectiveLoops() % 2 : runs;
        rebaseShift_ = rebaseShift_ + (path_.PointAtParam(1.0f) - path_.PointAtParam(0.0f)) * static_cast<float>(ends);
    }
    TweenCore::Rebase();
}

void PathTween::RewindValues() {
    rebaseShift_ = {};
    ApplyCycle(0, 0.0);
}

void PathTween::ApplyCycle(long long cycle, double pos) {
    if (!CheckTarget() || path_.Empty()) return;
    const auto f = static_cast<float>(CycleProgress(cycle, pos));
    TVec3 shift = rebaseShift_;
    if (const long long runs = IncrementFor(cycle); runs != 0) {
        shift = shift + (path_.PointAtParam(1.0f) - path_.PointAtParam(0.0f)) * static_cast<float>(runs);
    }
    const TVec3 p = PointAt(f);
    if (setter_) setter_(p + shift);
    // The setter may have killed the tween.
    if (!options_.onDirection || Killed()) return;

    const bool backward = IsBackwardCycle(cycle);
    const float la = options_.lookAhead;
    const float ahead = backward ? f - la : f + la;
    TVec3 from = p, to;
    // At f = 1 with lookAhead 0.01 on an open path, the direction runs from 0.99 to 1.
    if (!path_.Closed() && (ahead > 1.0f || ahead < 0.0f)) {
        to = p;
        from = PointAt(std::clamp(backward ? f + la : f - la, 0.0f, 1.0f));
    } else {
        to = PointAt(ahead);
    }
    const TVec3 d = to - from;
    const float len = Length(d);
    if (len > 1e-6f) options_.onDirection(d * (1.0f / len));
}

}  // namespace engine
