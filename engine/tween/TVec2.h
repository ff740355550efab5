#pragma once
// A plain two-float value for tweens (positions, sizes, anchored positions). The object
// model maps its own vectors onto it.

namespace engine {

struct TVec2 {
    float x = 0.0f;
    float y = 0.0f;
    constexpr bool operator==(const TVec2&) const = default;
};

constexpr TVec2 operator+(TVec2 a, TVec2 b) { return {a.x + b.x, a.y + b.y}; }
constexpr TVec2 operator-(TVec2 a, TVec2 b) { return {a.x - b.x, a.y - b.y}; }
constexpr TVec2 operator*(TVec2 a, float k) { return {a.x * k, a.y * k}; }
constexpr TVec2 operator*(float k, TVec2 a) { return a * k; }

}  // namespace engine
