/*
 * Runs the fills in the order they were marked, overwriting earlier values; a null owner leaves
 * them untouched.
 */
#include "game/framework/helpers/AutoAssignFields.h"

#include "engine/log/Log.h"

namespace game {

void AutoAssignFields::Assign() {
    const engine::Component* owner = component.Get();
    if (owner == nullptr) {
        engine::Log::Error("[AutoAssign] null main component!");
        return;
    }
    for (const auto& fill : marked_) fill(*owner);
}

}  // namespace game
