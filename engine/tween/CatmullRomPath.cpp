/*
 * Evaluates the curve segment by segment and, on construction, measures it as a row of short
 * chords whose running lengths fill a table. A lookup by fraction finds the chord that holds the
 * wanted length, turns it back into a curve parameter and evaluates that. Finer sampling makes the
 * speed more even but does not change the curve's shape.
 */
#include "engine/tween/CatmullRomPath.h"

#include <algorithm>
#include <cmath>

namespace engine {

CatmullRomPath::CatmullRomPath(std::vector<TVec3> waypoints, bool closed, int samplesPerSegment)
    : points_(std::move(waypoints)), closed_(closed && points_.size() > 1) {
    const int segments = SegmentCount();
    if (segments <= 0) return;
    samples_ = segments * std::max(1, samplesPerSegment);
    // One entry more than there are chords, since both ends of the curve are stored.
    arc_.resize(static_cast<std::size_t>(samples_) + 1);
    arc_[0] = 0.0f;
    TVec3 previous = PointAtParam(0.0f);
    for (int i = 1; i <= samples_; ++i) {
        const TVec3 p = PointAtParam(static_cast<float>(i) / static_cast<float>(samples_));
        arc_[static_cast<std::size_t>(i)] = arc_[static_cast<std::size_t>(i) - 1] + engine::Length(p - previous);
        previous = p;
    }
}

int CatmullRomPath::SegmentCount() const {
    const int n = static_cast<int>(points_.size());
    if (n < 2) return 0;
    return closed_ ? n : n - 1;
}

TVec3 CatmullRomPath::Control(int i) const {
    const int n = static_cast<int>(points_.size());
    if (closed_) {
        // Segments ask for one point before and two after their own: a step round the ring.
        int k = i < 0 ? i + n : i >= n ? i - n : i;
        if (k < 0 || k >= n) k = ((i % n) + n) % n;
        return points_[static_cast<std::size_t>(k)];
    }
    // Mirrors the second point through the first. An open curve has at least two points whenever
    // this is reached, as PointAtParam returns early for fewer.
    if (i < 0) return points_[0] * 2.0f - points_[1];
    if (i >= n) return points_[static_cast<std::size_t>(n - 1)] * 2.0f - points_[static_cast<std::size_t>(n - 2)];
    return points_[static_cast<std::size_t>(i)];
}

float CatmullRomPath::Wrap(float u) const {
    if (!closed_) return std::clamp(u, 0.0f, 1.0f);
    // Exactly 1 is kept, so a closed curve ends in its last segment; outside the range, -0.25
    // becomes 0.75.
    if (u >= 0.0f && u <= 1.0f) return u;
    return u - std::floor(u);
}

TVec3 CatmullRomPath::PointAtParam(float u) const {
    if (points_.empty()) return {};
    const int segments = SegmentCount();
    if (segments == 0) return points_[0];
    const float x = Wrap(u) * static_cast<float>(segments);
    // At u = 1 the product equals the segment count; the limit keeps the last segment with s = 1.
    const int seg = std::min(static_cast<int>(x), segments - 1);
    const float s = x - static_cast<float>(seg);
    const TVec3 p0 = Control(seg - 1), p1 = Control(seg), p2 = Control(seg + 1), p3 = Control(seg + 2);
    const float s2 = s * s, s3 = s2 * s;
    // At s = 0 this reduces to p1 and at s = 1 to p2, which is why neighbouring segments join at
    // the waypoints.
    return (p1 * 2.0f + (p2 - p0) * s + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * s2 +
            (p1 * 3.0f - p0 - p2 * 3.0f + p3) * s3) *
           0.5f;
}

float CatmullRomPath::ParamAtFraction(float f) const {
    // If all waypoints coincide, the table holds only zeros and the search would answer 1 for
    // every fraction.
    if (samples_ == 0 || Length() <= 0.0f) return Wrap(f);
    const float wrapped = Wrap(f);
    const float d = wrapped * Length();
    // The first sample past d (as upper_bound finds it), tried in the last span and the next
    // before searching.
    const std::size_t n = arc_.size();
    std::size_t i = n;
    for (std::size_t h = arcHint_; h < n && h <= arcHint_ + 1; ++h) {
        if (arc_[h] > d && arc_[h - 1] <= d) {
            i = h;
            break;
        }
    }
    if (i == n) {
        const auto it = std::upper_bound(arc_.begin(), arc_.end(), d);
        // Nothing lies past d when d is the full length, so this is the end of the curve.
        if (it == arc_.end()) return 1.0f;
        i = static_cast<std::size_t>(std::max<std::ptrdiff_t>(1, it - arc_.begin()));
    }
    arcHint_ = i;
    const float a = arc_[i - 1], b = arc_[i];
    const float local = b > a ? (d - a) / (b - a) : 0.0f;
    // Halfway between samples 3 and 4 of 32 gives 3.5 / 32, about 0.109.
    return (static_cast<float>(i - 1) + local) / static_cast<float>(samples_);
}

TVec3 CatmullRomPath::PointAtFraction(float f) const { return PointAtParam(ParamAtFraction(f)); }

}  // namespace engine
