/*
 * Stateless helpers for clamping, wrapping and bouncing values and for turning angles in degrees
 * into directions and back.
 */
#include "game/framework/Extention.h"

#include "engine/core/SceneObject.h"

#include <algorithm>
#include <cmath>

namespace game {

void Extention::SetActiveObject(engine::SceneObject* object, bool active) {
    if (object != nullptr) object->SetActive(active);
}

float Extention::Clamp(float value, float min, float max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
}

float Extention::Repeat(float value, float length) {
    if (length == 0.0f) return 0.0f;
    // floor makes negatives wrap upward: -1 with length 5 gives -1 + 5 = 4. The clamp absorbs
    // rounding error.
    return Clamp(value - std::floor(value / length) * length, 0.0f, length);
}

float Extention::PingPong(float value, float length) {
    const float t = Repeat(value, length * 2.0f);
    // Value 7 with length 5 gives t = 7 and 5 - 2 = 3, on the way back down.
    return length - std::fabs(t - length);
}

engine::Vec2 Extention::GetVec2DirectToFloat(float angle) {
    const float a = angle * 0.017453292f;
    return {std::cos(a), std::sin(a)};
}

float Extention::GetFloatToVec2D(engine::Vec2 value) {
    const float length = value.Length();
    if (length < 1e-15f) return 0.0f;
    // Rounding can push the ratio just past 1, where acos gives NaN.
    const float cosine = std::clamp(value.x / length, -1.0f, 1.0f);
    const float angle = std::acos(cosine) * 57.29578f;
    // acos covers only 0 to 180 degrees, so the sign comes from y.
    return value.y < 0.0f ? -angle : angle;
}

}  // namespace game
