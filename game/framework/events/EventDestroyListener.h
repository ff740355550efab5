#pragma once
// Keeps its listener registered from its object's creation until its destruction (see
// EventListenerBase).
#include "game/framework/events/EventListenerBase.h"

namespace game {

class EventDestroyListener : public EventListenerBase {
public:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace game
