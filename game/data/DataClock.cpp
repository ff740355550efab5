#include "game/data/DataClock.h"

#include "engine/core/World.h"
#include "engine/time/Time.h"

namespace game {

const engine::Clock& DataClock::Get() {
    if (engine::World* world = engine::World::TryCurrent()) return world->time().clock();
    static const engine::SystemClock device;
    return device;
}

}  // namespace game
