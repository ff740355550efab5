/*
 * Turns pointer calls on an interactable button into its events; pointer clicks and scripts share
 * Press.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::OnPointerDown(PointerEventData& event) {
    Selectable::OnPointerDown(event);
    if (IsInteractable()) onDown_.Invoke();
}

void Button::OnPointerUp(PointerEventData& event) {
    // Read before the base call, which may clear the pressed state.
    const bool wasPressed = isPressed();
    Selectable::OnPointerUp(event);
    if (wasPressed && IsInteractable()) onUp_.Invoke();
}

void Button::OnPointerClick(PointerEventData&) { Press(); }

bool Button::Press() {
    if (!IsInteractable()) return false;
    onClick_.Invoke();
    return true;
}

}  // namespace engine
