#pragma once
// FrameEvent: the event a frame raises when it is shown, hidden, paused or resumed, with the
// frame as its argument. Listeners are added and removed by owner and method (the page stack
// adds its two this way), or by the token returned for a plain callable.
//
//     frame.OnShowed().Add(this, &HUD::OnFrameShowed);
//     auto token = frame.OnHidden().Add([](Frame* f) { ... });
#include "game/framework/events/MulticastEvent.h"

namespace game {

class Frame;

class FrameEvent : public MulticastEvent<Frame*> {};

}  // namespace game
