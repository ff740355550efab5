/*
 * Registers the kept callback again on re-enabling, behind listeners already on the channel.
 */
#include "game/framework/events/EvenDisableListener.h"

namespace game {

void EvenDisableListener::OnEnable() { SetRegistered(true); }
void EvenDisableListener::OnDisable() { SetRegistered(false); }

}  // namespace game
