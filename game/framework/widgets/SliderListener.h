#pragma once
// SliderListener: a component that follows a slider (the first one among its children): at
// start it listens to the slider's value changes and hears the current value once.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Slider;
}

namespace game {

class SliderListener : public engine::Component {
public:
    engine::Slider* sliderMusic() const;
    virtual void OnSliderChang(float value) = 0;

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Ref<engine::Slider> sliderMusic_;
};

}  // namespace game
