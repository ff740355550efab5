#pragma once
// A colour as four floats (0..1 each) for colour and fade tweens.

namespace engine {

struct TColor {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;
    constexpr bool operator==(const TColor&) const = default;
};

constexpr TColor operator+(TColor x, TColor y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
constexpr TColor operator-(TColor x, TColor y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
constexpr TColor operator*(TColor x, float k) { return {x.r * k, x.g * k, x.b * k, x.a * k}; }
constexpr TColor operator*(float k, TColor x) { return x * k; }

}  // namespace engine
