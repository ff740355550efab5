#pragma once
// SliderChangeOnOff: the animated on/off slider of the settings and pause panels. Tapping its
// button flips the state: the callback hears the new state at once, then the knob slides to
// 1 (on) or 0 (off) over 0.1 s of unscaled time (so it moves while a battle is paused), and
// when it arrives the caption shows "ON" or "OFF" and the image the matching sprite. A tap
// during the slide cancels it; only the final state is shown. A toggle that is not on screen
// takes its state at once.
//
//     sound.Initialize(settings.soundOn, [](bool on) { settings.soundOn = on; });
//
// Template fields: sliderOnOff, txtOnOff, imgOnOff, btnChange (child paths), sprOn, sprOff
// (sprite names).
#include "engine/core/FieldList.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/core/Component.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <optional>
#include <string>

namespace engine {
class Image;
class Slider;
class Text;
}  // namespace engine

namespace game {

class ButtonBase;

class SliderChangeOnOff : public engine::Component {
public:
    static constexpr float kSlideSeconds = 0.1f;

    void Initialize(bool isON, std::function<void(bool)> onChange);
    void ChangeOnOff(bool ON);
    bool isON() const { return isON_; }

    void SetParts(engine::Slider* slider, engine::Text* caption, engine::Image* image, ButtonBase* button);
    void SetSprites(std::string on, std::string off);
    template <class V>
    void ZxVisitComponentFields(V& visit) {
        visit("sliderOnOff", sliderOnOff_);
        visit("txtOnOff", txtOnOff_);
        visit("imgOnOff", imgOnOff_);
        visit("btnChange", btnChange_);
        visit("sprOn", sprOn_);
        visit("sprOff", sprOff_);
    }

protected:
    void Awake() override;

private:
    void ButtonChange();
    void ShowState(bool ON);

    bool isON_ = false;
    engine::Tween tweenOnOff_;
    std::function<void(bool)> onChange_;
    engine::Ref<engine::Slider> sliderOnOff_;
    engine::Ref<engine::Text> txtOnOff_;
    engine::Ref<engine::Image> imgOnOff_;
    engine::Ref<ButtonBase> btnChange_;
    std::string sprOn_, sprOff_;
};

}  // namespace game
