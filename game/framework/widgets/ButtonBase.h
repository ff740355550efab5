#pragma once
// ButtonBase: the pressable button every page uses. While pressed it shrinks to clickScale
// (0.95) of its resting scale; it raises onPointerDown, onPointerUp and onClick when it is
// interactable. A button that is not interactable neither shrinks nor raises anything and
// keeps its look (no tint).
//
//     play.AddListener(this, &HomePage::OnPlay);       // removed again by owner and method
//     auto token = claim.AddListener([this] { Claim(); });
//     play.SetState(false);                            // ignores presses from now on
//
// Releasing always restores the resting scale of a press that shrank it, even when the button
// stopped being interactable in between. The resting scale is taken from the object at start.
//
// Template fields: those of a Selectable (interactable, targetGraphic, ...), clickScale,
// imgIcon and txtTitle (child paths of the icon image and the caption).
#include "engine/core/FieldList.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiForward.h"
#include "game/framework/events/MulticastEvent.h"

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>

namespace game {

class ButtonBase : public engine::Selectable, public engine::IPointerClickHandler {
public:
    using ButtonEvent = MulticastEvent<>;

    ButtonBase();

    ButtonEvent& onClick() { return onClick_; }
    ButtonEvent& onPointerDown() { return onPointerDown_; }
    ButtonEvent& onPointerUp() { return onPointerUp_; }

    template <class Owner, class Method>
        requires std::is_member_function_pointer_v<Method>
    void AddListener(Owner* owner, Method method) { onClick_.Add(owner, method); }
    template <class F>
        requires(!std::is_member_function_pointer_v<std::decay_t<F>>)
    ListenerToken AddListener(F&& callback) { return onClick_.Add(std::forward<F>(callback)); }
    template <class Owner, class Method>
        requires std::is_member_function_pointer_v<Method>
    void RemoveListener(Owner* owner, Method method) { onClick_.Remove(owner, method); }
    void RemoveListener(ListenerToken token) { onClick_.Remove(token); }
    // Removes every listener of onClick.
    void RemoveAllListener() { onClick_.Clear(); }

    virtual void SetState(bool enable) { SetInteractable(enable); }
    void SetText(const std::string& content);
    void SetSprite(const std::string& sprite);

    engine::Vec3 originScale() const { return originScale_; }
    float clickScale() const { return clickScale_; }
    void SetClickScale(float scale) { clickScale_ = scale; }
    engine::Image* imgIcon() const;
    void SetIcon(engine::Image* image);
    engine::Text* txtTitle() const;
    void SetTitle(engine::Text* text);

    void OnPointerDown(engine::PointerEventData& event) override;
    void OnPointerUp(engine::PointerEventData& event) override;
    void OnPointerClick(engine::PointerEventData& event) override;
    // A tap from code (scripts, tests): down, up and click.
    void Press();

    std::string_view typeName() const override { return "Button"; }

    ZX_COMPONENT_FIELDS(engine::Selectable, clickScale_, imgIcon_, txtTitle_)

protected:
    void Awake() override;
    void Start() override;
    // The flag the press rules read.
    bool CanPress() const { return IsInteractable(); }

private:
    engine::Vec3 originScale_{1.0f, 1.0f, 1.0f};
    ButtonEvent onClick_, onPointerDown_, onPointerUp_;
    float clickScale_ = 0.95f;
    engine::Ref<engine::Image> imgIcon_;
    engine::Ref<engine::Text> txtTitle_;
    bool shrunk_ = false;
};

}  // namespace game
