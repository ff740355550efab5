/*
 * Guards engine calls against null targets and does small loop and angle arithmetic without
 * keeping any state. PingPong builds on Repeat, which builds on Clamp, so a change to either lower
 * step reaches the ones above.
 */
#include "game/framework/helpers/Extention.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/framework/widgets/PerfectSize.h"
#include "game/framework/pools/PoolExtensions.h"

#include <algorithm>
#include <cmath>

namespace game {

void Extention::SetActiveObject(engine::SceneObject* object, bool active) {
    if (object != nullptr) object->SetActive(active);
}

void Extention::SetText(engine::Text* text, const std::string& value) {
    if (text != nullptr) text->SetText(value);
}

void Extention::SetSpriteImage(engine::Image* image, const std::string& sprite) {
    if (image != nullptr) image->SetSprite(sprite);
}

engine::SceneObject* Extention::CreateObject(std::string_view templatePath, engine::Transform* parent,
                                             std::vector<engine::SceneObject*>* list) {
    if (templatePath.empty()) return nullptr;
    engine::SceneObject* copy = PoolExtensions::Spawn(templatePath, parent, true);
    // A failed spawn is not appended, so this call never adds a null entry to the list.
    if (copy != nullptr && list != nullptr) list->push_back(copy);
    return copy;
}

void Extention::AutoSize(engine::Image* image, float sizeX, float sizeY, int followType) {
    if (image == nullptr) return;
    if (PerfectSize* perfect = image->gameObject().GetComponent<PerfectSize>())
        perfect->AutoSize({sizeX, sizeY}, static_cast<PerfectSize::FollowType>(followType));
}

void Extention::SetRectInset(engine::Image* image, engine::Vec2 inset) {
    auto* rect = image != nullptr ? dynamic_cast<engine::RectTransform*>(&image->transform()) : nullptr;
    if (rect == nullptr) return;
    rect->SetOffsetMin(inset);
    // Negated so that a positive inset moves both corners inward: {8, 8} gives a minimum of {8, 8}
    // and a maximum of {-8, -8}.
    rect->SetOffsetMax(engine::Vec2{-inset.x, -inset.y});
}

float Extention::Clamp(float value, float min, float max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
}

float Extention::Repeat(float value, float length) {
    if (length == 0.0f) return 0.0f;
    // Floor rounds down, so negatives wrap upward: -1 with length 3 gives -1 + 3 = 2. The clamp
    // catches rounding spill at the ends.
    return Clamp(value - std::floor(value / length) * length, 0.0f, length);
}

float Extention::PingPong(float value, float length) {
    // One cycle is there and back, twice the length: 4 with length 3 stays 4 in the 6-long cycle,
    // then 3 - |4 - 3| = 2.
    const float t = Repeat(value, length * 2.0f);
    return length - std::fabs(t - length);
}

engine::Vec2 Extention::GetVec2DirectToFloat(float angle) {
    const float a = angle * 0.017453292f;
    return {std::cos(a), std::sin(a)};
}

float Extention::GetFloatToVec2D(engine::Vec2 value) {
    const float length = value.Length();
    if (length < 1e-15f) return 0.0f;
    // Rounding can push the ratio just past 1, where acos would return NaN.
    const float cosine = std::clamp(value.x / length, -1.0f, 1.0f);
    const float angle = std::acos(cosine) * 57.29578f;
    // acos yields only 0 to 180, so the sign comes from y: {0, -2} gives 90, returned as -90.
    return value.y < 0.0f ? -angle : angle;
}

}  // namespace game
