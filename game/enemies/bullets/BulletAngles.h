#pragma once
// The angle conventions of enemy fire: degrees from +x, counter-clockwise (-90 is straight
// down); an object faces a direction when its up axis (+y) points along it.
#include "engine/core/Math.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace game {

class BulletAngles {
public:
    BulletAngles() = delete;

    static constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;

    // (cos a, sin a) of an angle in degrees.
    static engine::Vec2 Direction(float degrees) { return {std::cos(degrees * kDegToRad), std::sin(degrees * kDegToRad)}; }
    // The signed angle of a direction from +x, in degrees (-180..180).
    static float Angle(engine::Vec2 v) { return std::atan2(v.y, v.x) / kDegToRad; }
    // The z rotation that turns an object's up axis along a direction.
    static float FacingRotation(engine::Vec2 v) { return Angle(v) - 90.0f; }
    // The unsigned angle between +x and a direction, in degrees (0..180).
    static float UnsignedAngleFromRight(engine::Vec2 v) {
        const float length = v.Length();
        if (length <= 0.0f) return 0.0f;
        return std::acos(std::clamp(v.x / length, -1.0f, 1.0f)) / kDegToRad;
    }
};

}  // namespace game
