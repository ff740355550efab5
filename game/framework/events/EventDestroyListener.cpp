/*
 * Keeps the callback registered while the object is merely disabled, until its destruction.
 */
#include "game/framework/events/EventDestroyListener.h"

namespace game {

void EventDestroyListener::Awake() { SetRegistered(true); }
void EventDestroyListener::OnDestroy() { SetRegistered(false); }

}  // namespace game
