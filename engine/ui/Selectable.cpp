/*
 * Derives one tint from the enabled, interactable and pressed state and puts it on the target
 * graphic. Setters and pointer events change a flag, then call ApplyState, which works the tint
 * out afresh. Update calls it too, so a change in a CanvasGroup higher up shows without any
 * notification.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

void Selectable::Awake() {
    // An explicit target, even null, sets targetSet_ and so is not replaced by this lookup.
    if (targetSet_ || target_) return;
    target_ = gameObject().GetComponent<Graphic>();
}

Graphic* Selectable::targetGraphic() const { return target_.Get(); }

void Selectable::SetTargetGraphic(Graphic* graphic) {
    // ApplyState only touches the current target, so the old graphic would otherwise keep its
    // pressed or disabled tint.
    if (Graphic* old = target_.Get(); old != nullptr && old != graphic) old->SetStateTint(Color::White());
    target_ = graphic;
    targetSet_ = true;
    ApplyState();
}

void Selectable::SetInteractable(bool on) {
    interactable_ = on;
    if (!on) pressed_ = false;
    ApplyState();
}

void Selectable::SetColors(Color normal, Color pressed, Color disabled) {
    normal_ = normal;
    pressedColour_ = pressed;
    disabled_ = disabled;
    ApplyState();
}

bool Selectable::IsInteractable() const {
    if (!interactable_ || !isActiveAndEnabled()) return false;
    for (const Transform* t = &transform(); t != nullptr; t = t->parent()) {
        for (const CanvasGroup* g : t->gameObject().GetComponents<CanvasGroup>()) {
            if (!g->enabled()) continue;
            if (!g->interactable()) return false;
            // Ends the walk: groups further up can no longer block this control.
            if (g->ignoreParentGroups()) return true;
        }
    }
    return true;
}

void Selectable::ApplyState() {
    Graphic* g = target_.Get();
    if (g == nullptr || transition_ == Transition::None) return;
    const bool live = isActiveAndEnabled();
    // A disabled component gives white, not the disabled colour.
    const Color tint = !live ? Color::White() : !IsInteractable() ? disabled_ : pressed_ ? pressedColour_ : normal_;
    if (!(g->stateTint() == tint)) g->SetStateTint(tint);
}

void Selectable::OnDisable() {
    pressed_ = false;
    ApplyState();
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (!IsInteractable()) return;
    pressed_ = true;
    ApplyState();
}

void Selectable::OnPointerUp(PointerEventData&) {
    pressed_ = false;
    ApplyState();
}

}  // namespace engine
