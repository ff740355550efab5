#pragma once
// An RGBA colour with float channels in 0..1, as effects and skeleton slots use it.
#include <string_view>

namespace engine {

struct FxColor {
    float r = 1.0f, g = 1.0f, b = 1.0f, a = 1.0f;

    static constexpr FxColor White() { return {1.0f, 1.0f, 1.0f, 1.0f}; }

    FxColor operator*(const FxColor& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    bool operator==(const FxColor&) const = default;
    FxColor Lerp(const FxColor& to, float t) const {
        return {r + (to.r - r) * t, g + (to.g - g) * t, b + (to.b - b) * t, a + (to.a - a) * t};
    }

    // Parses "#rgb", "#rrggbb" or "#rrggbbaa" (the '#' is optional). Returns false and leaves
    // `out` alone on anything else.
    static bool FromHex(std::string_view text, FxColor& out);
};

}  // namespace engine
