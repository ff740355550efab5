#pragma once
// A Catmull-Rom curve through waypoints, open or closed, with an arc-length table so points
// can be taken at a fraction of the curve's length (constant speed).
//
// The curve passes through every waypoint: with n waypoints an open curve has n - 1
// segments and a closed one n (the last runs back to the first). Parameter u in [0, 1]
// spreads the segments evenly, so waypoint i sits at u = i / segments. The ends of an open
// curve use mirrored control points, so a path of two waypoints is a straight line.
#include "engine/tween/TVec3.h"

#include <vector>

namespace engine {

class CatmullRomPath {
public:
    CatmullRomPath() = default;
    CatmullRomPath(std::vector<TVec3> waypoints, bool closed, int samplesPerSegment = 32);

    bool Empty() const { return points_.empty(); }
    bool Closed() const { return closed_; }
    int SegmentCount() const;
    float Length() const { return arc_.empty() ? 0.0f : arc_.back(); }
    const std::vector<TVec3>& Waypoints() const { return points_; }

    // The point at curve parameter u (clamped for an open curve, wrapped for a closed one).
    TVec3 PointAtParam(float u) const;
    // The point at the given fraction of the curve's length.
    TVec3 PointAtFraction(float f) const;
    // Curve parameter of the point at the given fraction of the length.
    float ParamAtFraction(float f) const;

private:
    TVec3 Control(int i) const;
    float Wrap(float u) const;

    std::vector<TVec3> points_;
    std::vector<float> arc_;  // length from the start to each sample
    bool closed_ = false;
    int samples_ = 0;  // total samples
    // The sample span the last lookup ended in: things that follow a path ask for points a
    // little further on each frame, mostly in the same span or the next.
    mutable std::size_t arcHint_ = 1;
};

}  // namespace engine
