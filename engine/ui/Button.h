#pragma once
// Button: raises onClick when a pointer goes down and comes up on it (a click needs both
// on the same button, and no drag taken by something else in between), if interactable.
// onPointerDown / onPointerUp are raised for interactable presses too.
//
//     button.onClick().AddListener([this] { OpenShop(); }, *this);
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
public:
    UiEvent<>& onClick() { return onClick_; }
    UiEvent<>& onPointerDown() { return onDown_; }
    UiEvent<>& onPointerUp() { return onUp_; }

    void OnPointerDown(PointerEventData& event) override;
    void OnPointerUp(PointerEventData& event) override;
    void OnPointerClick(PointerEventData& event) override;
    // Raises onClick as a tap would (scripts, keyboard shortcuts); false if not interactable.
    bool Press();

    std::string_view typeName() const override { return "Button"; }

    // Template fields: those of Selectable.

private:
    UiEvent<> onClick_;
    UiEvent<> onDown_;
    UiEvent<> onUp_;
};

}  // namespace engine
