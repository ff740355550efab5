/*
 * Builds, blends and measures 2D affine matrices, taking and returning angles in degrees.
 */
#include "engine/fx/FxAffine.h"

#include <cmath>
#include <numbers>

namespace engine {

namespace {
constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;
}

FxAffine FxAffine::Translation(float x, float y) { return {1.0f, 0.0f, 0.0f, 1.0f, x, y}; }

FxAffine FxAffine::Rotation(float degrees) { return FromTRS(0.0f, 0.0f, degrees, 1.0f, 1.0f); }

FxAffine FxAffine::Scale(float sx, float sy) { return {sx, 0.0f, 0.0f, sy, 0.0f, 0.0f}; }

float FxAffine::RotationDegrees() const { return std::atan2(b, a) / kDegToRad; }

// Mixes the six floats separately, with t unclamped: halfway from 0 to 180 degrees, a and d reach
// 0 and the shape collapses.
FxAffine FxAffine::Lerp(const FxAffine& to, float t) const {
    auto mix = [t](float x, float y) { return x + (y - x) * t; };
    return {mix(a, to.a), mix(b, to.b), mix(c, to.c), mix(d, to.d), mix(tx, to.tx), mix(ty, to.ty)};
}

}  // namespace engine
