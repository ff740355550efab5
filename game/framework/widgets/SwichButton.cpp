/*
 * Shows a slider as an on/off switch. A tap only moves the slider; the base class's listener then
 * calls OnSliderChang, which updates caption and image, so taps and drags share one path.
 */
#include "game/framework/widgets/SwichButton.h"

#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/framework/widgets/ButtonBase.h"
#include "game/framework/helpers/UIHelper.h"
#include "game/framework/helpers/UiPath.h"

namespace game {

void SwichButton::OnSliderChang(float value) {
    if (engine::Text* caption = sliderMusicConten_.Get()) caption->SetText(value > 0.0f ? "ON" : "OFF");
    if (engine::Image* image = sliderMusicImage_.Get()) UIHelper::SetGray(*image, value <= 0.0f, false);
}

void SwichButton::OnWithButtonClick() {
    // A slider at 0.3 counts as on and goes to 0; the next tap sets 1.
    if (engine::Slider* slider = sliderMusic()) slider->SetValue(slider->value() > 0.0f ? 0.0f : 1.0f);
}

void SwichButton::SetParts(engine::Image* image, engine::Text* caption, ButtonBase* button) {
    sliderMusicImage_ = image;
    sliderMusicConten_ = caption;
    swithButton_ = button;
}

void SwichButton::Awake() {
    // Finds the slider; without this, taps and the base Start do nothing.
    SliderListener::Awake();
}

void SwichButton::Start() {
    SliderListener::Start();
    if (ButtonBase* button = swithButton_.Get()) button->AddListener(this, &SwichButton::OnWithButtonClick);
}

}  // namespace game
