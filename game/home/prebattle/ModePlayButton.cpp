/*
 * Animates a button between its folded and open widths with two chained tweens, the second started
 * by the first one's completion. isOpen_ changes before a tween starts, so it tells the state
 * being moved to, not what is on screen yet, and a second call in the same direction returns at
 * once.
 */
#include "game/home/prebattle/ModePlayButton.h"

#include "engine/core/SceneObject.h"
#include "engine/log/CompositeFormat.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/UiTweenShortcuts.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/framework/widgets/ButtonAnimation.h"

#include <utility>

namespace game {

void ModePlayButton::Awake() {
    if (!button_) button_ = GetComponentInChildren<ButtonAnimation>(true);
    // Measured on the component's own rectangle, even when rectButton_ names another; without one
    // the earlier value stays.
    if (auto* own = dynamic_cast<engine::RectTransform*>(&transform())) hideWidth_ = own->rect().width;
}

engine::RectTransform* ModePlayButton::Rect() const {
    if (engine::RectTransform* rect = rectButton_.Get()) return rect;
    return dynamic_cast<engine::RectTransform*>(&transform());
}

void ModePlayButton::SetBodyActive(bool active) {
    if (engine::RectTransform* body = body_.Get()) body->gameObject().SetActive(active);
}

void ModePlayButton::StepWidth(float width, bool linear, std::function<void()> then) {
    engine::RectTransform* rect = Rect();
    // With no rectangle to resize the follow-up still runs, so the body is switched all the same.
    if (rect == nullptr) {
        if (then) then();
        return;
    }
    engine::Tween step = engine::DOSizeDelta(*rect, {width, rect->sizeDelta().y}, kStepTime);
    if (linear) step.SetEase(engine::Ease::Linear);
    if (then) step.OnComplete(std::move(then));
}

bool ModePlayButton::PlayAnimClick() {
    if (isOpen_) HideButton();
    else ShowButton();
    // Already the new state, although the width is still moving.
    return isOpen_;
}

void ModePlayButton::ShowButton() {
    if (isOpen_) return;
    isOpen_ = true;
    // Stops what is still running on the rectangle, so an unfinished fold does not compete with
    // this unfolding for the width.
    if (engine::RectTransform* rect = Rect()) engine::DOKill(*rect);
    engine::Ref<ModePlayButton> self(this);
    StepWidth(kHalfWidth, true, [self] {
        // The button may be gone by the time the step ends, so the Ref is checked before the
        // second step.
        ModePlayButton* button = self.Get();
        if (button == nullptr) return;
        button->SetBodyActive(true);
        button->StepWidth(kOpenWidth, false, {});
    });
}

void ModePlayButton::HideButton() {
    if (!isOpen_) return;
    isOpen_ = false;
    // An unfolding still running is left to finish: it started first, so its steps end before
    // these, and the fold has the last word on the width and the body.
    engine::Ref<ModePlayButton> self(this);
    StepWidth(kHalfWidth, false, [self] {
        ModePlayButton* button = self.Get();
        if (button == nullptr) return;
        button->SetBodyActive(false);
        // The folded width is read only now, at the half-way point: 900 goes to 450, then to the
        // measured width.
        button->StepWidth(button->hideWidth_, false, {});
    });
}

void ModePlayButton::SetIcon(const std::string& sprite) {
    engine::Image* icon = imgIcon_.Get();
    if (icon == nullptr || sprite.empty()) return;
    icon->SetSprite(sprite);
    icon->SetNativeSize();
}

void ModePlayButton::SetIconInfor(const std::string& sprite) {
    if (engine::Image* icon = imgIconInfor_.Get()) icon->SetSprite(sprite);
}

void ModePlayButton::SetInfo(int level) {
    if (engine::Text* text = txtDescription_.Get()) text->SetText(engine::Compose("Unlock At Level {0}", level));
}

// Switches the body alone; the width and isOpen_ stay as they are.
void ModePlayButton::ShowInfo() { SetBodyActive(true); }
void ModePlayButton::HideInfo() { SetBodyActive(false); }

void ModePlayButton::SetListenerAction(std::function<void()> action) {
    // Repeats the lookup of Awake, so an action can be added before Awake has run.
    if (!button_) button_ = GetComponentInChildren<ButtonAnimation>(true);
    ButtonAnimation* button = button_.Get();
    if (button == nullptr || !action) return;
    button->AddListener(std::move(action));
}

}  // namespace game
