#pragma once
// Keeps its listener registered while its object is enabled (see EventListenerBase).
#include "game/framework/events/EventListenerBase.h"

namespace game {

class EvenDisableListener : public EventListenerBase {
public:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace game
