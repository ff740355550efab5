#pragma once
// Two small widgets of the steering settings.
//
// SensitiveScript binds a slider to the preference "Sensitive" (GameConfig::Sensitive): the
// slider spans 1 to 2, shows the stored value when it is created and whenever it is enabled, and
// stores every change at once. (The ship's steering reads PlayerInfo.sensitive, which the
// settings page's own slider writes; this preference is read only here.)
//
// ButtonMove marks one of the two move buttons (Center 0, Offset 1): UpDateState shows its
// first child and full alpha for the button of the game's move mode, and hides the child and
// dims it to alpha 0.3 for the other. Nothing raises the move-mode event in this build, so the
// buttons keep their authored look.
//
// Template fields: SensitiveScript: _slider (a slider; the one on the same object when not
// given). ButtonMove: buttonMove ("Center" or "Offset").
#include "engine/core/Component.h"
#include "engine/core/FieldList.h"
#include "engine/core/Ref.h"
#include "engine/ui/UiForward.h"

#include <cstdint>

namespace game {

class SensitiveScript : public engine::Component {
public:
    static constexpr float kMin = 1.0f;
    static constexpr float kMax = 2.0f;

    engine::Slider* slider() const { return _slider.Get(); }

    template <class V>
    void ZxVisitComponentFields(V& visit) {
        visit("_slider", _slider);
    }

protected:
    void Awake() override;
    void OnEnable() override;

private:
    engine::Ref<engine::Slider> _slider;
};

enum class ButtonMoveType : std::int32_t { Center = 0, Offset = 1 };
ZX_ENUM_NAMES(ButtonMoveType, {"Center", ButtonMoveType::Center}, {"Offset", ButtonMoveType::Offset})

class ButtonMove : public engine::Component {
public:
    static constexpr float kDimmedAlpha = 0.3f;

    // Active exactly for the button of GameConfig::MoveMode (Offset for 1, Center for 0).
    void UpDateState();
    // The object's image: its colour with alpha 1 when active, 0.3 otherwise.
    void FadeBtn(bool active);
    bool IsActive() const;

    ButtonMoveType buttonMove() const { return buttonMove_; }
    void SetButtonMove(ButtonMoveType type) { buttonMove_ = type; }

    ZX_COMPONENT_FIELDS(engine::Component, buttonMove_)

protected:
    void OnDestroy() override;

private:
    ButtonMoveType buttonMove_ = ButtonMoveType::Center;
};

}  // namespace game
