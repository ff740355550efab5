#include "game/data/DataClock.h"

#include "engine/core/World.h"
#include "engine/time/Time.h"
#include "game/data/ManagerData.h"

namespace game {

// The current World's clock wins; the static device clock serves calls made without one.
const engine::Clock& DataClock::Get() {
    if (engine::World* world = engine::World::TryCurrent()) return world->time().clock();
    static const engine::SystemClock device;
    return device;
}

// The comparison is strict: a time equal to the latest seen is refused. Without a hub, resets are
// allowed.
bool DataClock::DailyResetAllowed(engine::Ticks now) {
    const ManagerData* hub = ManagerData::Instance();
    return hub == nullptr || now > hub->LatestTimeSeen();
}

}  // namespace game
