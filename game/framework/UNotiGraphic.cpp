/*
 * Keeps the requested state even without a dot, so Active() still answers.
 */
#include "game/framework/UNotiGraphic.h"

#include "engine/core/SceneObject.h"

namespace game {

void UNotiGraphic::SetState(bool active) {
    active_ = active;
    if (engine::SceneObject* dot = graphic.Get()) dot->SetActive(active);
}

}  // namespace game
