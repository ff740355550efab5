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
#include "game/framework/widgets/ButtonBase.h"
#include "game/framework/pages/Frame.h"
#include "game/framework/widgets/SliderChangeOnOff.h"

#include <nlohmann/json_fwd.hpp>

namespace engine {
class RectTransform;
class Slider;
}  // namespace engine

namespace game {

class ButtonBase;
class SliderChangeOnOff;

class SettingPopup : public Frame {
public:
    static constexpr float kSensitiveMin = 1.0f;
    static constexpr float kSensitiveMax = 2.0f;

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

    template <class V>
    void ZxVisitComponentFields(V& visit) {
        Frame::ZxVisitComponentFields(visit);
        visit("btnClose", btnClose_);
        visit("btnModeDiff", btnModeDiff_);
        visit("btnModeMove", btnModeMove_);
        visit("select", select_);
        visit("sliderMusic", sliderMusic_);
        visit("sliderSound", sliderSound_);
        visit("sliderVibration", sliderVibration_);
        visit("sliderSensitive", sliderSensitive_);
    }

protected:
    void OnInitialize(HUD* hud) override;
    void OnShow(FrameCallback onCompleted, bool instant) override;
    Frame* OnBack() override;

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
