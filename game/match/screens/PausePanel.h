#pragma once
// The pause panel: freezes the battle under its level line ("LEVEL 3-EASY", "ROUND 5"), then
// resumes it or leaves for home (nothing claimed; leaving the first battle ends its tutorial).
//
// The music, sound and vibration toggles read and write the stored sound settings; the
// sensitivity slider writes the profile's touch sensitivity (the one the home settings show).
// Leaving an endless run asks "Are you sure?" first.
//
// Template fields: those of Frame, txtLevel (text), btnHome, btnResume (buttons), sliderMusic,
// sliderSound, sliderVibration (on-off toggles), sliderSensitive (slider, optional; child paths).
#include "engine/core/FieldList.h"
#include "engine/core/Ref.h"
#include "engine/ui/Slider.h"
#include "game/framework/widgets/ButtonBase.h"
#include "game/framework/pages/Frame.h"
#include "game/framework/widgets/SliderChangeOnOff.h"

#include <nlohmann/json_fwd.hpp>

#include <string>

namespace engine {
class Text;
}

namespace game {

class PausePanel : public Frame {
public:
    void SetText(const std::string& text);
    void ButtonHome();
    void OnHome();
    void ButtonResume();
    void OnChangeMusic(bool isON);
    void OnChangeSound(bool isOn);
    void OnChangeVibration(bool isOn);
    void SensitiveChanged(float value);

    static constexpr const char* kConfirmTitle = "Are you sure?";
    static constexpr const char* kConfirmContent = "You will only get rewards. The scores will not be count.";

    ZX_COMPONENT_FIELDS(Frame, txtLevel_, btnHome_, btnResume_, sliderMusic_, sliderSound_, sliderVibration_,
                        sliderSensitive_)

protected:
    void OnInitialize(HUD* hud) override;
    void OnShow(FrameCallback onCompleted, bool instant) override;

private:
    engine::Ref<engine::Text> txtLevel_;
    engine::Ref<ButtonBase> btnHome_, btnResume_;
    engine::Ref<SliderChangeOnOff> sliderMusic_, sliderSound_, sliderVibration_;
    engine::Ref<engine::Slider> sliderSensitive_;
};

}  // namespace game
