/*
 * Samples keyed timelines at a time and blends the result into a Skeleton. Timelines are added
 * first, then Finish sorts the events, records which properties are keyed and sets the duration;
 * Keys depends on that record. Apply finds the surrounding keys with KeyIndex, eases between them
 * with Progress and moves the current pose part of the way to the sampled value. Because it starts
 * from whatever the pose holds, the order in which animations are applied matters.
 */
#include "engine/fx/SkeletonAnimation.h"

#include "engine/fx/Skeleton.h"
#include "engine/fx/SkeletonData.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Index of the last key at or before `time` (0 when `time` is before the first key).
template <typename Key>
std::size_t KeyIndex(const std::vector<Key>& keys, float time) {
    // The search needs keys sorted by time. If several keys share a time, the last of them wins.
    const auto it = std::upper_bound(keys.begin(), keys.end(), time,
                                     [](float t, const Key& k) { return t < k.time; });
    return it == keys.begin() ? 0 : static_cast<std::size_t>(it - keys.begin()) - 1;
}

// Progress from key i to key i + 1 at `time`, eased by key i's curve; 0 past the last key.
template <typename Key>
float Progress(const std::vector<Key>& keys, std::size_t i, float time) {
    // The time test also covers times before the first key, where KeyIndex still returns 0, so the
    // first value holds.
    if (i + 1 >= keys.size() || time <= keys[i].time) return 0.0f;
    const float span = keys[i + 1].time - keys[i].time;
    if (span <= 0.0f) return 1.0f;
    // For keys at 1 and 3 seconds, time 1.5 gives (1.5 - 1) / 2 = 0.25, which the curve of the
    // earlier key then eases.
    return keys[i].curve.Apply(std::clamp((time - keys[i].time) / span, 0.0f, 1.0f));
}

// Brings an angle into -180..180. After fmod it lies within one turn of zero, so a single
// correction is enough: 350 becomes -10 and -190 becomes 170.
float WrapDegrees(float d) {
    d = std::fmod(d, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    if (d < -180.0f) d += 360.0f;
    return d;
}

// One coordinate of a cubic bezier whose ends are 0 and 1. The term for the start point is zero
// and left out, and the end point adds s * s * s.
float BezierCoord(float s, float p1, float p2) {
    const float u = 1.0f - s;
    return 3.0f * u * u * s * p1 + 3.0f * u * s * s * p2 + s * s * s;
}

}  // namespace

float SkeletonAnimation::Curve::Apply(float s) const {
    switch (type) {
        case CurveType::Linear:
            return s;
        case CurveType::Stepped:
            return s >= 1.0f ? 1.0f : 0.0f;
        case CurveType::Bezier: {
            // x(u) is monotonic with control x in 0..1: bisect for u, then read y(u).
            float lo = 0.0f, hi = 1.0f, u = s;
            // Each pass halves the interval, so 20 passes narrow it to about a millionth. The loop
            // solves for the curve parameter on x; the return below reads y at that parameter.
            for (int i = 0; i < 20; ++i) {
                u = 0.5f * (lo + hi);
                if (BezierCoord(u, cx1, cx2) < s) lo = u;
                else hi = u;
            }
            return BezierCoord(0.5f * (lo + hi), cy1, cy2);
        }
    }
    return s;
}

SkeletonAnimation::SkeletonAnimation(std::string name, int boneCount, int slotCount)
    : name_(std::move(name)), boneCount_(boneCount), slotCount_(slotCount) {}

void SkeletonAnimation::Finish(float duration) {
    // A stable sort keeps events with the same time in the order they were added.
    std::stable_sort(events_.begin(), events_.end(), [](const EventKey& a, const EventKey& b) { return a.time < b.time; });
    // The draw order has the highest id, so one more than that covers them all. With 2 bones and 3
    // slots the ids run from 0 to 12, giving 13 entries.
    keyed_.assign(static_cast<std::size_t>(DrawOrderId() + 1), false);
    float last = 0.0f;
    for (const auto& t : bones_) {
        keyed_[static_cast<std::size_t>(BonePropertyId(t.bone, t.property))] = true;
        // Only the last key is looked at, which relies on each timeline's keys being in time order
        // already.
        if (!t.keys.empty()) last = std::max(last, t.keys.back().time);
    }
    for (const auto& t : colors_) {
        keyed_[static_cast<std::size_t>(SlotColorId(t.slot))] = true;
        if (!t.keys.empty()) last = std::max(last, t.keys.back().time);
    }
    for (const auto& t : attachments_) {
        keyed_[static_cast<std::size_t>(SlotAttachmentId(t.slot))] = true;
        if (!t.keys.empty()) last = std::max(last, t.keys.back().time);
    }
    if (!drawOrder_.empty()) {
        keyed_[static_cast<std::size_t>(DrawOrderId())] = true;
        last = std::max(last, drawOrder_.back().time);
    }
    if (!events_.empty()) last = std::max(last, events_.back().time);
    // A negative argument asks for the time of the last key or event; zero is a real duration and
    // is kept.
    duration_ = duration >= 0.0f ? duration : last;
}

bool SkeletonAnimation::Keys(int propertyId) const {
    // Ids outside the table count as not keyed, and before Finish the table is empty, so the
    // answer is false for every id.
    return propertyId >= 0 && static_cast<std::size_t>(propertyId) < keyed_.size() &&
           keyed_[static_cast<std::size_t>(propertyId)];
}

void SkeletonAnimation::Apply(Skeleton& skeleton, float time, float alpha, const SkeletonAnimation* over,
                              float overMix) const {
    // A property that `over` also keys keeps the full weight, as `over` will blend across it. One
    // that it lacks has to fade by itself: with alpha 1 and overMix 0.25 it gets 0.75.
    auto weight = [&](int id) {
        if (!over || over->Keys(id)) return alpha;
        return alpha * (1.0f - overMix);
    };
    const auto& data = skeleton.Data();

    for (const auto& t : bones_) {
        const float w = weight(BonePropertyId(t.bone, t.property));
        if (w <= 0.0f || t.keys.empty()) continue;
        const std::size_t i = KeyIndex(t.keys, time);
        const float p = Progress(t.keys, i, time);
        const BoneKey& k0 = t.keys[i];
        // At the last key this picks the same key again, and Progress is 0 there, so the last
        // value holds.
        const BoneKey& k1 = t.keys[std::min(i + 1, t.keys.size() - 1)];
        const float vx = k0.x + (k1.x - k0.x) * p;
        const float vy = k0.y + (k1.y - k0.y) * p;
        const auto& setup = data.Bones()[static_cast<std::size_t>(t.bone)];
        Skeleton::BonePose& pose = skeleton.Bone(t.bone);
        switch (t.property) {
            case BoneProperty::Rotate:
                // Wrapping the difference turns the bone the short way round. From 170 towards
                // -170 the raw difference is -340, which wraps to 20, so half weight gives 180
                // rather than 0.
                pose.rotation += WrapDegrees(setup.rotation + vx - pose.rotation) * w;
                break;
            case BoneProperty::Translate:
                pose.x += (setup.x + vx - pose.x) * w;
                pose.y += (setup.y + vy - pose.y) * w;
                break;
            case BoneProperty::Scale:
                // The key multiplies the setup scale before blending: setup 2 and key 1.5 aim for
                // 3, so a pose at 2 with weight 0.5 moves to 2.5.
                pose.scaleX += (setup.scaleX * vx - pose.scaleX) * w;
                pose.scaleY += (setup.scaleY * vy - pose.scaleY) * w;
                break;
        }
    }

    for (const auto& t : colors_) {
        const float w = weight(SlotColorId(t.slot));
        if (w <= 0.0f || t.keys.empty()) continue;
        const std::size_t i = KeyIndex(t.keys, time);
        const float p = Progress(t.keys, i, time);
        // Unlike bone values, key colours are absolute and are not combined with the slot's setup
        // colour.
        const FxColor c = t.keys[i].color.Lerp(t.keys[std::min(i + 1, t.keys.size() - 1)].color, p);
        Skeleton::SlotPose& slot = skeleton.Slot(t.slot);
        slot.color = slot.color.Lerp(c, w);
    }

    for (const auto& t : attachments_) {
        // Names cannot be blended, so the slot either takes the key's attachment or keeps what it
        // shows. With alpha 1 and an overMix of 0.6, an attachment that `over` does not key drops
        // to 0.4 and is no longer applied.
        if (weight(SlotAttachmentId(t.slot)) < 0.5f || t.keys.empty()) continue;
        skeleton.Slot(t.slot).attachment = t.keys[KeyIndex(t.keys, time)].attachment;
    }

    if (!drawOrder_.empty() && weight(DrawOrderId()) >= 0.5f) {
        const auto& order = drawOrder_[KeyIndex(drawOrder_, time)].order;
        // An empty list in a key stands for the plain slot index order.
        if (order.empty()) skeleton.ResetDrawOrder();
        else skeleton.SetDrawOrderUnchecked(order);
    }
}

}  // namespace engine
