#pragma once
// Selectable: the base of the controls (Button, Toggle, Slider). It knows whether it is
// interactable (its own flag, and every CanvasGroup above it) and tints its target
// graphic by state: normal, pressed, disabled. A control that is not interactable still
// takes the touches that land on it (nothing below it reacts) but ignores them.
#include "engine/core/Component.h"
#include "engine/core/FieldList.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <string_view>

namespace engine {

class Graphic;

class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    enum class Transition { None, ColorTint };

    bool interactable() const { return interactable_; }
    void SetInteractable(bool on);
    // The own flag, the component enabled, and no CanvasGroup above saying no.
    bool IsInteractable() const;
    bool isPressed() const { return pressed_; }

    Graphic* targetGraphic() const;
    void SetTargetGraphic(Graphic* graphic);
    Transition transition() const { return transition_; }
    void SetTransition(Transition t) { transition_ = t; }
    void SetColors(Color normal, Color pressed, Color disabled);

    void OnPointerDown(PointerEventData& event) override;
    void OnPointerUp(PointerEventData& event) override;

    // The UI dump's type name.
    virtual std::string_view typeName() const { return "Selectable"; }

protected:
    void Awake() override;
    void OnEnable() override { ApplyState(); }
    void OnDisable() override;
    void Update() override { ApplyState(); }
public:
    // Template fields: interactable, transition ("None" | "ColorTint"), normalColor, pressedColor,
    // disabledColor, targetGraphic (a reference; without it, the graphic on this object).
    template <class V>
    void ZxVisitComponentFields(V& visit) {
        visit("interactable", interactable_);
        visit("transition", transition_);
        visit("normalColor", normal_);
        visit("pressedColor", pressedColour_);
        visit("disabledColor", disabled_);
        visit("targetGraphic", target_);
    }

protected:
    void ApplyState();

private:
    bool interactable_ = true;
    bool pressed_ = false;
    Ref<Graphic> target_;
    bool targetSet_ = false;
    Transition transition_ = Transition::ColorTint;
    Color normal_ = Color::White();
    Color pressedColour_ = Color(0.78f, 0.78f, 0.78f, 1.0f);
    Color disabled_ = Color(0.78f, 0.78f, 0.78f, 0.5f);
};

ZX_ENUM_NAMES(Selectable::Transition, {"None", Selectable::Transition::None},
              {"ColorTint", Selectable::Transition::ColorTint})

}  // namespace engine
