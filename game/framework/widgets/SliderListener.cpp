/*
 * Finds the slider in Awake; Start then subscribes to its changes and passes the starting value to
 * the subclass.
 */
#include "game/framework/widgets/SliderListener.h"

#include "engine/ui/Slider.h"

namespace game {

engine::Slider* SliderListener::sliderMusic() const { return sliderMusic_.Get(); }

void SliderListener::Awake() { sliderMusic_ = GetComponentInChildren<engine::Slider>(true); }

void SliderListener::Start() {
    engine::Slider* slider = sliderMusic_.Get();
    if (slider == nullptr) return;
    slider->onValueChanged().AddListener([this](float value) { OnSliderChang(value); }, *this);
    // Sets the first state without waiting for a change.
    OnSliderChang(slider->value());
}

}  // namespace game
