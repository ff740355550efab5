#pragma once
// A 2D affine transform as six floats, laid out like an SVG matrix(a b c d tx ty):
//   x' = a*x + c*y + tx
//   y' = b*x + d*y + ty
// Angles are in degrees, counter-clockwise, with +y up (world units).
#include <array>
#include <cmath>

namespace engine {

struct FxAffine {
    float a = 1.0f, b = 0.0f, c = 0.0f, d = 1.0f, tx = 0.0f, ty = 0.0f;

    static FxAffine Translation(float x, float y);
    static FxAffine Rotation(float degrees);
    static FxAffine Scale(float sx, float sy);
    // Translate * Rotate * Scale: the usual local transform of a bone, a particle or a sprite.
    static FxAffine FromTRS(float x, float y, float degrees, float sx, float sy) {
        const float r = degrees * (3.14159265358979323846f / 180.0f);
        const float cs = std::cos(r);
        const float sn = std::sin(r);
        return {cs * sx, sn * sx, -sn * sy, cs * sy, x, y};
    }

    // Composition: (A * B) maps a point through B first, then A.
    FxAffine operator*(const FxAffine& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    bool operator==(const FxAffine&) const = default;

    void Apply(float x, float y, float& outX, float& outY) const {
        outX = a * x + c * y + tx;
        outY = b * x + d * y + ty;
    }
    // Applies the linear part only (directions, velocities).
    void ApplyVector(float x, float y, float& outX, float& outY) const {
        outX = a * x + c * y;
        outY = b * x + d * y;
    }
    // Rotation of the transformed x axis, in degrees.
    float RotationDegrees() const;
    FxAffine Lerp(const FxAffine& to, float t) const;
    std::array<float, 6> ToArray() const { return {a, b, c, d, tx, ty}; }
};

}  // namespace engine
