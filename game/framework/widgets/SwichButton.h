#pragma once
// SwichButton: an on/off switch bound to a slider (music, sound, vibration). Its caption says
// "ON" while the slider stands above 0 and "OFF" otherwise, and its image turns grey when off;
// tapping its button sets the slider to 0 when it is above 0, else to 1.
//
// Template fields: sliderMusicImage, sliderMusicConten, swithButton (child paths).
#include "engine/core/FieldList.h"
#include "engine/core/Ref.h"
#include "engine/ui/UiForward.h"
#include "game/framework/widgets/SliderListener.h"

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>

namespace game {

class ButtonBase;

class SwichButton : public SliderListener {
public:
    void OnSliderChang(float value) override;
    virtual void OnWithButtonClick();

    void SetParts(engine::Image* image, engine::Text* caption, ButtonBase* button);
    ZX_COMPONENT_FIELDS(SliderListener, sliderMusicImage_, sliderMusicConten_, swithButton_)

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Ref<engine::Image> sliderMusicImage_;
    engine::Ref<engine::Text> sliderMusicConten_;
    engine::Ref<ButtonBase> swithButton_;
};

}  // namespace game
