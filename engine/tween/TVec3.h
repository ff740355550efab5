#pragma once
// A plain three-float value for tweens (world positions, scales, Euler angles); also the
// value type of paths, shakes and punches.
#include <cmath>

namespace engine {

struct TVec3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    constexpr bool operator==(const TVec3&) const = default;
};

constexpr TVec3 operator+(TVec3 a, TVec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
constexpr TVec3 operator-(TVec3 a, TVec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
constexpr TVec3 operator*(TVec3 a, float k) { return {a.x * k, a.y * k, a.z * k}; }
constexpr TVec3 operator*(float k, TVec3 a) { return a * k; }

inline float Length(TVec3 v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }

}  // namespace engine
