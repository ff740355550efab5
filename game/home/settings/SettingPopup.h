#pragma once
// The settings page: switches for music, sound effects and vibration (SFX's own settings),
// the steering mode (1 follows the finger's movement, 0 flies to the touch point) and the
// steering sensitivity (1 to 2), both kept in the player profile, which steering reads.
//
// Template fields: those of Frame, btnClose, btnModeDiff, btnModeMove (buttons), select (the
// mark of the chosen mode), sliderMusic, sliderSound, sliderVibration (switches),
// sliderSensitive (a slider; may be absent).
#include "engine/core/FieldList.h"
#include "engine/core/Ref.h"
#include "game/data/saves/GameConfig.h"
#include "game/framework/widgets/ButtonBase.h"
#include "game/framework/pages/Frame.h"
#include "game/framework/widgets/SliderChangeOnOff.h"
#include "engine/ui/UiForward.h"

namespace game {

class SettingPopup : public Frame {
public:
    static constexpr float kSensitiveMin = GameConfig::kSensitiveMin;
    static constexpr float kSensitiveMax = GameConfig::kSensitiveMax;

    void OnChangeMusic(bool on);
    void OnChangeSound(bool on);
    void OnChangeVibration(bool on);
    void SensitiveChanged(float value);
    void ClickChangeModeDiff();
    void ClickChangeModeToTarget();
    void ClickClose();
    void ButtonBack();
    void UpdateModeControl();
    void UpdateSlider();

    ZX_COMPONENT_FIELDS(Frame, btnClose_, btnModeDiff_, btnModeMove_, select_, sliderMusic_, sliderSound_,
                        sliderVibration_, sliderSensitive_)

    ZX_FRAME_HOOKS(OnInitialize, OnShow, OnBack)

private:
    void MarkMode(ButtonBase* button);

    engine::Ref<ButtonBase> btnClose_;
    engine::Ref<ButtonBase> btnModeDiff_;
    engine::Ref<ButtonBase> btnModeMove_;
    engine::Ref<engine::RectTransform> select_;
    engine::Ref<SliderChangeOnOff> sliderMusic_;
    engine::Ref<SliderChangeOnOff> sliderSound_;
    engine::Ref<SliderChangeOnOff> sliderVibration_;
    engine::Ref<engine::Slider> sliderSensitive_;
};

}  // namespace game
