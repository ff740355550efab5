/*
 * Keeps an on/off state and shows it through a slider, a caption and an image. Each change goes
 * through ChangeOnOff, whether it comes from Initialize, a caller or the button: it stores the
 * state, tells the callback, then moves the slider. Caption and image follow in ShowState once the
 * slider has arrived.
 */
#include "game/framework/widgets/SliderChangeOnOff.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiJson.h"
#include "engine/tween/UiTweenShortcuts.h"
#include "game/framework/widgets/ButtonBase.h"
#include "game/framework/helpers/UiPath.h"

namespace game {

void SliderChangeOnOff::Initialize(bool isON, std::function<void(bool)> onChange) {
    // Stored before ChangeOnOff, so the callback also hears the initial state.
    onChange_ = std::move(onChange);
    isON_ = isON;
    ChangeOnOff(isON);
    if (ButtonBase* button = btnChange_.Get()) button->AddListener(this, &SliderChangeOnOff::ButtonChange);
}

void SliderChangeOnOff::ChangeOnOff(bool ON) {
    // Dropped without completing, else the old slide's end would show the outdated state.
    tweenOnOff_.Kill(false);
    isON_ = ON;
    if (onChange_) onChange_(ON);
    engine::Slider* slider = sliderOnOff_.Get();
    if (slider == nullptr) return;
    if (!slider->gameObject().activeInHierarchy()) {
        // A hidden toggle cannot slide (its tween would die at once): it shows the state now.
        slider->SetValueWithoutNotify(ON ? 1.0f : 0.0f);
        ShowState(ON);
        return;
    }
    // The slide's end checks this reference, so it does nothing once the toggle is gone.
    engine::Ref<SliderChangeOnOff> self(this);
    tweenOnOff_ = engine::DOValue(*slider, ON ? 1.0f : 0.0f, kSlideSeconds).SetUpdate(true).OnComplete([self, ON] {
        if (SliderChangeOnOff* s = self.Get()) s->ShowState(ON);
    });
}

void SliderChangeOnOff::ShowState(bool ON) {
    if (engine::Text* caption = txtOnOff_.Get()) caption->SetText(ON ? "ON" : "OFF");
    if (engine::Image* image = imgOnOff_.Get()) image->SetSprite(ON ? sprOn_ : sprOff_);
}

void SliderChangeOnOff::ButtonChange() { ChangeOnOff(!isON_); }

// Call before Initialize, which wires the button only once.
void SliderChangeOnOff::SetParts(engine::Slider* slider, engine::Text* caption, engine::Image* image, ButtonBase* button) {
    sliderOnOff_ = slider;
    txtOnOff_ = caption;
    imgOnOff_ = image;
    btnChange_ = button;
}

void SliderChangeOnOff::SetSprites(std::string on, std::string off) {
    sprOn_ = std::move(on);
    sprOff_ = std::move(off);
}

void SliderChangeOnOff::Awake() {
}

}  // namespace game
