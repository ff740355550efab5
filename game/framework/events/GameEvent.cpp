/*
 * Sends drone changes over the typed event bus and keeps the other callbacks as function-local
 * statics, so each accessor returns a reference to one shared object, built on its first call
 * whatever the initialization order of other source files. Listeners added through one call are
 * therefore seen by the next.
 */
#include "game/framework/events/GameEvent.h"

#include "game/framework/events/EventDispatcher.h"

namespace game {

void GameEvent::ChangeDrone(int droneId) { EventDispatcher::Instance()->Dispatch(OnChangeDrone{droneId}); }

// The static callbacks are process-wide by design: anything may subscribe at any time.
MulticastEvent<>& GameEvent::OnMoveModeChanged() {
    static MulticastEvent<> event;
    return event;
}
MulticastEvent<>& GameEvent::OnMusicStateChanged() {
    static MulticastEvent<> event;
    return event;
}
MulticastEvent<>& GameEvent::OnSoundStateChanged() {
    static MulticastEvent<> event;
    return event;
}
MulticastEvent<int>& GameEvent::OnGoldChanged() {
    static MulticastEvent<int> event;
    return event;
}
MulticastEvent<int>& GameEvent::OnGemChanged() {
    static MulticastEvent<int> event;
    return event;
}
MulticastEvent<int, int>& GameEvent::OnFuelChanged() {
    static MulticastEvent<int, int> event;
    return event;
}

}  // namespace game
