#pragma once
// A tween that moves a point along a Catmull-Rom curve through waypoints.
//
// With constantSpeed the point covers equal lengths of the curve in equal times (arc-length
// reparameterisation); without it, each segment between two waypoints takes the same time.
// The ease (Linear by default for paths) shapes the progress along the curve. If onDirection
// is set, each update also reports the unit direction of travel, taken towards the point
// `lookAhead` (a fraction of the path) further on, so the caller can turn the object to face
// it; at the end of an open path the direction is taken from just behind.
#include "engine/tween/CatmullRomPath.h"
#include "engine/tween/TweenCore.h"

#include <functional>

namespace engine {

struct PathOptions {
    bool closed = false;
    bool constantSpeed = true;
    float lookAhead = 0.01f;
    std::function<void(const TVec3& direction)> onDirection;
};

class PathTween final : public TweenCore {
public:
    using Setter = std::function<void(const TVec3&)>;

    PathTween(Setter setter, CatmullRomPath path, PathOptions options);

    const CatmullRomPath& Curve() const { return path_; }
    void Rebase() override;

protected:
    void ApplyCycle(long long cycle, double pos) override;
    void RewindValues() override;

private:
    TVec3 PointAt(float f) const;

    Setter setter_;
    CatmullRomPath path_;
    PathOptions options_;
    TVec3 rebaseShift_;  // whole runs of the path added by an incremental sequence
};

}  // namespace engine
