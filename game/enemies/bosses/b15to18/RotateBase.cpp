/*
 * Scales the turn by frame time, so its rate holds at any frame rate.
 */
#include "game/enemies/bosses/b15to18/RotateBase.h"

#include "engine/core/Transform.h"
#include "engine/time/Time.h"

namespace game {

void RotateBase::Update() {
    if (turnOn) transform().Rotate(speedRotate * time().deltaTime());
}

}  // namespace game
