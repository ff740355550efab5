/*
 * Registers this component on enable and unregisters it on disable.
 */
#include "game/framework/EvenDisableListener.h"

namespace game {

void EvenDisableListener::OnEnable() { SetRegistered(true); }
void EvenDisableListener::OnDisable() { SetRegistered(false); }

}  // namespace game
