/*
 * Turns pointer events into a shrink of the transform and three button events, each raised only
 * while CanPress holds. Start records the resting scale, a press scales from it, and shrunk_ tells
 * the release whether there is anything to restore. The icon and caption setters do nothing when
 * their Ref is empty.
 */
#include "game/framework/widgets/ButtonBase.h"

#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiJson.h"
#include "game/framework/helpers/UiPath.h"

namespace game {

ButtonBase::ButtonBase() { SetTransition(Transition::None); }

void ButtonBase::SetText(const std::string& content) {
    if (engine::Text* text = txtTitle()) text->SetText(content);
}

void ButtonBase::SetSprite(const std::string& sprite) {
    if (engine::Image* image = imgIcon()) image->SetSprite(sprite);
}

engine::Image* ButtonBase::imgIcon() const { return imgIcon_.Get(); }
engine::Text* ButtonBase::txtTitle() const { return txtTitle_.Get(); }
void ButtonBase::SetIcon(engine::Image* image) { imgIcon_ = image; }
void ButtonBase::SetTitle(engine::Text* text) { txtTitle_ = text; }

void ButtonBase::OnPointerDown(engine::PointerEventData& event) {
    if (!CanPress()) return;
    Selectable::OnPointerDown(event);
    // Scales from originScale_, not the current scale, so a second down without an up stays at
    // 0.95 and does not fall to 0.9025.
    transform().SetLocalScale(originScale_ * clickScale_);
    shrunk_ = true;
    onPointerDown_.Invoke();
}

void ButtonBase::OnPointerUp(engine::PointerEventData& event) {
    Selectable::OnPointerUp(event);
    // Runs before the CanPress check, so a button disabled during the press still regains its
    // size.
    if (shrunk_) {
        transform().SetLocalScale(originScale_);
        shrunk_ = false;
    }
    if (CanPress()) onPointerUp_.Invoke();
}

void ButtonBase::OnPointerClick(engine::PointerEventData& /*event*/) {
    if (CanPress()) onClick_.Invoke();
}

// Takes the same path as a real tap, so a button that is not interactable raises nothing here
// either.
void ButtonBase::Press() {
    engine::PointerEventData event;
    OnPointerDown(event);
    OnPointerUp(event);
    OnPointerClick(event);
}

void ButtonBase::Awake() {
    Selectable::Awake();
}

// A resting scale changed after this point is not picked up: the next press and release put the
// recorded one back.
void ButtonBase::Start() { originScale_ = transform().localScale(); }

}  // namespace game
