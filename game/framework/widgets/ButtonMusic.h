#pragma once
// ButtonMusic: the music switch; a SwichButton of its own type.
#include "game/framework/widgets/SwichButton.h"

namespace game {

class ButtonMusic : public SwichButton {
public:
    void OnSliderChang(float value) override { SwichButton::OnSliderChang(value); }
    void OnWithButtonClick() override { SwichButton::OnWithButtonClick(); }

protected:
    void Start() override { SwichButton::Start(); }
};

}  // namespace game
