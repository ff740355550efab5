#pragma once
// Small value types shared by the renderer, the text layout and the input layer.
// They are plain data so the object model can map its own math onto them cheaply.
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

struct Vec2F {
    float x = 0.0f, y = 0.0f;
    constexpr Vec2F operator+(Vec2F o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2F operator-(Vec2F o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2F operator*(float s) const { return {x * s, y * s}; }
    constexpr bool operator==(const Vec2F&) const = default;
};

// Colour with float channels in 0..1 (straight alpha).
struct RGBA {
    float r = 1.0f, g = 1.0f, b = 1.0f, a = 1.0f;
    static constexpr RGBA White() { return {1, 1, 1, 1}; }
    static constexpr RGBA Black() { return {0, 0, 0, 1}; }
    static constexpr RGBA Clear() { return {0, 0, 0, 0}; }
    static constexpr RGBA FromBytes(int r, int g, int b, int a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    constexpr RGBA operator*(const RGBA& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr bool operator==(const RGBA&) const = default;
    // Channel as a byte, clamped and rounded.
    static std::uint8_t ToByte(float v) {
        if (!(v > 0.0f)) return 0;  // NaN as well
        return v >= 1.0f ? 255 : static_cast<std::uint8_t>(v * 255.0f + 0.5f);
    }
};

// Axis-aligned rectangle: x, y is the minimum corner.
struct RectF {
    float x = 0.0f, y = 0.0f, w = 0.0f, h = 0.0f;
    constexpr float Right() const { return x + w; }
    constexpr float Bottom() const { return y + h; }
    constexpr bool Contains(Vec2F p) const { return p.x >= x && p.y >= y && p.x < x + w && p.y < y + h; }
    constexpr bool Empty() const { return w <= 0.0f || h <= 0.0f; }
    static RectF Intersect(const RectF& a, const RectF& b) {
        const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
        const float x1 = std::min(a.Right(), b.Right()), y1 = std::min(a.Bottom(), b.Bottom());
        return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    }
    constexpr bool operator==(const RectF&) const = default;
};

// 2x3 affine matrix mapping (x, y) to (a*x + c*y + tx, b*x + d*y + ty).
struct Affine2D {
    float a = 1.0f, b = 0.0f, c = 0.0f, d = 1.0f, tx = 0.0f, ty = 0.0f;

    static constexpr Affine2D Identity() { return {}; }
    static constexpr Affine2D Translation(float x, float y) { return {1, 0, 0, 1, x, y}; }
    static constexpr Affine2D Scale(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }
    // Counter-clockwise in a y-up space (clockwise on a y-down screen).
    static Affine2D Rotation(float radians) {
        const float c = std::cos(radians), s = std::sin(radians);
        return {c, s, -s, c, 0, 0};
    }
    // Translation * Rotation * Scale: the usual transform of a scene object.
    static Affine2D TRS(Vec2F position, float radians, Vec2F scale) {
        const float c = std::cos(radians), s = std::sin(radians);
        return {c * scale.x, s * scale.x, -s * scale.y, c * scale.y, position.x, position.y};
    }

    constexpr Vec2F Apply(Vec2F p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    constexpr Vec2F ApplyVector(Vec2F v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    // this * o: applies o first, then this.
    constexpr Affine2D operator*(const Affine2D& o) const {
        return {a * o.a + c * o.b,         b * o.a + d * o.b,         a * o.c + c * o.d,
                b * o.c + d * o.d,         a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    constexpr float Determinant() const { return a * d - b * c; }
    Affine2D Inverse() const {
        const float det = Determinant();
        if (det == 0.0f) return {};
        const float id = 1.0f / det;
        return {d * id, -b * id, -c * id, a * id, (c * ty - d * tx) * id, (b * tx - a * ty) * id};
    }
};

// Integer size in pixels.
struct SizeI {
    int w = 0, h = 0;
    constexpr bool operator==(const SizeI&) const = default;
};

enum class BlendMode : std::uint8_t { Alpha, Additive };

}  // namespace engine
