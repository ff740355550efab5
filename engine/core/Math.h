/*
 * Provides the plain value types that positions, colours, areas and transforms are computed with.
 * Operations return new values, apart from the compound assignments and Normalize, which change
 * the object in place. The vector and colour interpolations share Clamp01, and angles given in
 * degrees are turned into radians just before the trigonometric calls. Mat3 carries Vec2 points
 * from one space to another: matrices are combined with the product, applied with TransformPoint
 * or TransformVector, and undone with Inverse.
 */
#pragma once
// Small value types for 2D game math: vectors, colours, rectangles and a 2D
// affine matrix. Angles are in degrees at the API (as in the game data);
// positive angles turn counter-clockwise with y pointing up.
#include <cmath>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

inline constexpr float kPi = 3.14159265358979323846f;
// Multiply degrees by this before a call to std::sin or std::cos: 180 becomes kPi.
inline constexpr float kDegToRad = kPi / 180.0f;
inline constexpr float kRadToDeg = 180.0f / kPi;

// Clamps t to 0..1.
constexpr float Clamp01(float t) { return t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t); }
// True when a and b differ by at most eps.
inline bool ApproxEqual(float a, float b, float eps = 1e-5f) { return std::fabs(a - b) <= eps; }

struct Vec2 {
    float x = 0.0f, y = 0.0f;

    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}

    static constexpr Vec2 Zero() { return {0.0f, 0.0f}; }
    static constexpr Vec2 One() { return {1.0f, 1.0f}; }
    static constexpr Vec2 Up() { return {0.0f, 1.0f}; }
    static constexpr Vec2 Right() { return {1.0f, 0.0f}; }

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    // The divisor is not checked, so s must not be zero if the result is to be finite; Normalized
    // tests the length before it divides.
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    friend constexpr Vec2 operator*(float s, Vec2 v) { return v * s; }
    // The compound forms go through the binary operators, so the arithmetic of each operation is
    // written in one place.
    constexpr Vec2& operator+=(Vec2 o) { return *this = *this + o; }
    constexpr Vec2& operator-=(Vec2 o) { return *this = *this - o; }
    constexpr Vec2& operator*=(float s) { return *this = *this * s; }
    constexpr Vec2& operator/=(float s) { return *this = *this / s; }
    // Compares the floats exactly; for computed values compare the members with ApproxEqual.
    constexpr bool operator==(const Vec2&) const = default;

    float Length() const { return std::sqrt(x * x + y * y); }
    // Saves the square root when lengths are just compared: (3, 4) gives 25, to be held against a
    // squared radius, where Length gives 5.
    constexpr float SqrLength() const { return x * x + y * y; }
    // Unit vector in the same direction; zero stays zero.
    Vec2 Normalized() const {
        const float l = Length();
        // The threshold keeps the division away from a zero length; a vector of length 1e-12 or
        // less becomes zero, so the result is not a unit vector in every case.
        return l > 1e-12f ? *this / l : Vec2{};
    }
    void Normalize() { *this = Normalized(); }

    // Zero for perpendicular vectors, positive when they point to the same side and negative when
    // they point apart.
    static constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
    // z of the 3D cross product.
    static constexpr float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
    static float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }
    // t is clamped to 0..1.
    static constexpr Vec2 Lerp(Vec2 a, Vec2 b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }
    // A t outside 0..1 goes past the ends: from (0, 0) to (10, 0) with t = 1.5 this gives (15, 0),
    // where Lerp stops at (10, 0).
    static constexpr Vec2 LerpUnclamped(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
    // Direction of an angle in degrees (0 = +x).
    static Vec2 FromAngle(float degrees) {
        return {std::cos(degrees * kDegToRad), std::sin(degrees * kDegToRad)};
    }
    // Angle of this vector in degrees (atan2, -180..180).
    float Angle() const { return std::atan2(y, x) * kRadToDeg; }
    // Turns counter-clockwise about the origin with the same formula as Mat3::Rotate: (1, 0)
    // turned by 90 degrees gives (0, 1), up to rounding.
    Vec2 Rotated(float degrees) const {
        const float c = std::cos(degrees * kDegToRad), s = std::sin(degrees * kDegToRad);
        return {x * c - y * s, x * s + y * c};
    }
};

struct Vec3 {
    float x = 0.0f, y = 0.0f, z = 0.0f;

    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_ = 0.0f) : x(x_), y(y_), z(z_) {}
    // A 2D point lifts to z = 0.
    constexpr Vec3(Vec2 v) : x(v.x), y(v.y), z(0.0f) {}  // NOLINT(google-explicit-constructor)

    static constexpr Vec3 Zero() { return {0.0f, 0.0f, 0.0f}; }
    static constexpr Vec3 One() { return {1.0f, 1.0f, 1.0f}; }

    // Drops z, so lifting the result back to a Vec3 gives z = 0 and not the old depth.
    constexpr Vec2 xy() const { return {x, y}; }

    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    friend constexpr Vec3 operator*(float s, Vec3 v) { return v * s; }
    constexpr Vec3& operator+=(Vec3 o) { return *this = *this + o; }
    constexpr Vec3& operator-=(Vec3 o) { return *this = *this - o; }
    constexpr Vec3& operator*=(float s) { return *this = *this * s; }
    constexpr Vec3& operator/=(float s) { return *this = *this / s; }
    constexpr bool operator==(const Vec3&) const = default;

    float Length() const { return std::sqrt(x * x + y * y + z * z); }
    constexpr float SqrLength() const { return x * x + y * y + z * z; }
    Vec3 Normalized() const {
        const float l = Length();
        // The same threshold as for Vec2: a length of 1e-12 or less gives the zero vector instead
        // of a division by almost nothing.
        return l > 1e-12f ? *this / l : Vec3{};
    }
    void Normalize() { *this = Normalized(); }

    static constexpr float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // The result is perpendicular to both inputs, and swapping them flips its sign: (1, 0, 0) with
    // (0, 1, 0) gives (0, 0, 1).
    static constexpr Vec3 Cross(Vec3 a, Vec3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    // Component-wise product.
    static constexpr Vec3 Scale(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static float Distance(Vec3 a, Vec3 b) { return (a - b).Length(); }
    static constexpr Vec3 Lerp(Vec3 a, Vec3 b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }
    static constexpr Vec3 LerpUnclamped(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
};

// An RGBA colour with float channels in 0..1.
struct Color {
    // A default colour is opaque white, which leaves another colour unchanged when multiplied with
    // it.
    float r = 1.0f, g = 1.0f, b = 1.0f, a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    // The colour channels are zero as well as alpha, so a Lerp from here to White passes through
    // half-transparent grey (0.5 in all four channels).
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static constexpr Color Red() { return {1, 0, 0, 1}; }
    static constexpr Color Green() { return {0, 1, 0, 1}; }
    static constexpr Color Blue() { return {0, 0, 1, 1}; }
    // The green and blue values are 235 and 4 divided by 255, so ToHex gives "#FFEB04FF".
    static constexpr Color Yellow() { return {1, 0.92156863f, 0.015686275f, 1}; }
    static constexpr Color Gray() { return {0.5f, 0.5f, 0.5f, 1}; }

    // Parses "#rrggbb" or "#rrggbbaa" (the '#' is optional, hex digits in either case).
    static std::optional<Color> FromHex(std::string_view hex);
    // "#RRGGBBAA".
    std::string ToHex() const;
    // 0..255 bytes from the channels (clamped, rounded).
    static constexpr Color FromBytes(int r, int g, int b, int a = 255) {
        // Dividing by 255.0f keeps the fraction that integer division would lose: 128 gives about
        // 0.502. Nothing is clamped here, so 510 gives 2.
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }

    // Tints channel by channel, alpha included: two colours with alpha 0.5 give 0.25.
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    // Scales alpha along with the colour channels; follow with WithAlpha to set the opacity apart.
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    // Results are not clamped. Lerp needs this, because y - x has negative channels wherever y is
    // the darker colour.
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr bool operator==(const Color&) const = default;
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    static constexpr Color Lerp(Color x, Color y, float t) { return x + (y - x) * Clamp01(t); }
};

// An axis-aligned rectangle: (x, y) is the minimum corner.
struct Rect {
    float x = 0.0f, y = 0.0f, width = 0.0f, height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}
    static constexpr Rect MinMax(float xMin, float yMin, float xMax, float yMax) {
        // The corners are not sorted. An xMax below xMin gives a negative width, and Contains is
        // then false for any point.
        return {xMin, yMin, xMax - xMin, yMax - yMin};
    }
    static constexpr Rect FromCenter(Vec2 center, Vec2 size) {
        return {center.x - size.x * 0.5f, center.y - size.y * 0.5f, size.x, size.y};
    }

    constexpr float xMin() const { return x; }
    constexpr float yMin() const { return y; }
    // The maximum edges are derived from the corner and the size, so changing x or y moves the
    // whole rectangle and keeps its size.
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vec2 min() const { return {x, y}; }
    constexpr Vec2 max() const { return {x + width, y + height}; }
    constexpr Vec2 size() const { return {width, height}; }
    constexpr Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }

    // Edges included.
    constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x <= xMax() && p.y >= y && p.y <= yMax(); }
    // True when the interiors intersect.
    constexpr bool Overlaps(const Rect& o) const {
        // The comparisons are strict, so rectangles spanning 0..10 and 10..20 do not overlap,
        // although Contains accepts a point at 10 in both.
        return o.x < xMax() && o.xMax() > x && o.y < yMax() && o.yMax() > y;
    }
    constexpr bool operator==(const Rect&) const = default;
};

// A 2D affine transform:
//     | a  c  tx |
//     | b  d  ty |
//     | 0  0  1  |
// Points are column vectors, so (A * B).TransformPoint(p) == A.TransformPoint(B.TransformPoint(p)).
struct Mat3 {
    // The defaults form the identity, which Identity() relies on. The order is by column, so brace
    // initialisers give a and b (the image of the x axis) before c and d.
    float a = 1.0f, b = 0.0f, c = 0.0f, d = 1.0f, tx = 0.0f, ty = 0.0f;

    static constexpr Mat3 Identity() { return {}; }
    static constexpr Mat3 Translate(Vec2 t) { return {1, 0, 0, 1, t.x, t.y}; }
    static Mat3 Rotate(float degrees);
    static constexpr Mat3 Scale(Vec2 s) { return {s.x, 0, 0, s.y, 0, 0}; }
    // Translate * Rotate * Scale: scales first, then rotates, then moves.
    static Mat3 TRS(Vec2 translation, float degrees, Vec2 scale);

    constexpr Mat3 operator*(const Mat3& o) const {
        // The translation of o passes through this matrix's linear part before this translation is
        // added, so order matters: Scale({2, 2}) * Translate({3, 0}) has tx = 6, while the reverse
        // order has tx = 3.
        return {a * o.a + c * o.b,        b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d,        a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    constexpr Vec2 TransformPoint(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // Ignores the translation.
    constexpr Vec2 TransformVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    // The signed factor by which areas grow: a scale of (2, 3) gives 6, and a mirroring scale of
    // (-1, 1) gives -1. Inverse divides by it.
    constexpr float Determinant() const { return a * d - b * c; }
    // The inverse; a singular matrix (zero scale) gives the identity.
    Mat3 Inverse() const;
    constexpr Vec2 Translation() const { return {tx, ty}; }
    constexpr bool operator==(const Mat3&) const = default;
    // The tolerance is absolute and the same for the linear part and the translation. At
    // translations of several thousand, neighbouring floats lie further apart than the default, so
    // pass a larger eps there.
    bool ApproxEquals(const Mat3& o, float eps = 1e-4f) const {
        return ApproxEqual(a, o.a, eps) && ApproxEqual(b, o.b, eps) && ApproxEqual(c, o.c, eps) &&
               ApproxEqual(d, o.d, eps) && ApproxEqual(tx, o.tx, eps) && ApproxEqual(ty, o.ty, eps);
    }
};

}  // namespace engine
