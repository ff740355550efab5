/*
 * Scrolls a text by changing its left margin, which Step moves and wraps on every third frame.
 */
#include "game/framework/widgets/TextScroll.h"

#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiJson.h"
#include "game/framework/helpers/GameHelper.h"

#include <cmath>
#include <random>

namespace game {

void TextScroll::Step(float preferredWidth, float w, float dt) {
    engine::Text* text = tmp_.Get();
    if (text == nullptr) return;
    engine::Text::Margins margins = text->margins();
    if (overflowOnly && preferredWidth <= w) {
        text->SetMargins({});
        return;
    }
    const float period = preferredWidth + w;
    // Guards fmod against a zero period, which would give NaN.
    if (period <= 0.0f) return;
    // Text 300 wide, box 200, speed -100, dt 0.02: each step is -6 and the period 500. From left
    // -298, fmod(-504, 500) = -4, so left becomes 196, near the right edge.
    marginX_ = std::fmod(margins.left - w + speed * static_cast<float>(updateRate) * dt, period);
    margins.left = marginX_ + w;
    text->SetMargins(margins);
}

void TextScroll::Awake() {
    tmp_ = GetComponent<engine::Text>();
    offsetFrame_ = std::uniform_int_distribution<int>(0, 2)(GameHelper::Random());
}

void TextScroll::Update() {
    engine::Text* text = tmp_.Get();
    // With offset 1, frames 2, 5 and 8 do the work.
    if (text == nullptr || (time().frameCount() + offsetFrame_) % updateRate != 0) return;
    const auto* rect = dynamic_cast<const engine::RectTransform*>(&transform());
    if (rect == nullptr) return;
    preferredSize_ = {text->preferredWidth(), text->preferredHeight()};
    Step(preferredSize_.x, rect->rect().width, time().deltaTime());
}

}  // namespace game
