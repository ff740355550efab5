#pragma once
// SwichButton: an on/off switch bound to a slider (music, sound, vibration). Its caption says
// "ON" while the slider stands above 0 and "OFF" otherwise, and its image turns grey when off;
// tapping its button sets the slider to 0 when it is above 0, else to 1.
//
// Template fields: sliderMusicImage, sliderMusicConten, swithButton (child paths).
#include "engine/core/FieldList.h"
#include "engine/core/Ref.h"
#include "game/framework/widgets/SliderListener.h"

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class ButtonBase;

class SwichButton : public SliderListener {
public:
    void OnSliderChang(float value) override;
    virtual void OnWithButtonClick();

    void SetParts(engine::Image* image, engine::Text* caption, ButtonBase* button);
    template <class V>
    void ZxVisitComponentFields(V& visit) {
        SliderListener::ZxVisitComponentFields(visit);
        visit("sliderMusicImage", sliderMusicImage_);
        visit("sliderMusicConten", sliderMusicConten_);
        visit("swithButton", swithButton_);
    }

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Ref<engine::Image> sliderMusicImage_;
    engine::Ref<engine::Text> sliderMusicConten_;
    engine::Ref<ButtonBase> swithButton_;
};

}  // namespace game
