#pragma once
// BackButtonEvent: forwards an authored back action; scenes bind BackButtonClicked to a control.
#include "engine/core/Component.h"
#include "game/framework/events/MulticastEvent.h"

namespace game {

class BackButtonEvent : public engine::Component {
public:
    MulticastEvent<>& BackEvent() { return backEvent_; }
    void BackButtonClicked() { backEvent_.Invoke(); }

private:
    MulticastEvent<> backEvent_;
};

}  // namespace game
