/*
 * Chooses the clock for saved records and checks its readings against the latest time seen, which
 * the data hub holds. Without a hub, the clock's reading is used alone.
 */
#include "game/data/saves/DataClock.h"

#include "engine/core/World.h"
#include "engine/time/Time.h"
#include "game/data/saves/ManagerData.h"

namespace game {

const engine::Clock& DataClock::Get() {
    if (engine::World* world = engine::World::TryCurrent()) return world->time().clock();
    static const engine::SystemClock device;
    return device;
}

bool DataClock::DailyResetAllowed(engine::Ticks now) {
    // Asked, never made: a record read without a data hub goes by the clock alone.
    const ManagerData* hub = ManagerData::Initialized() ? ManagerData::Instance() : nullptr;
    // The comparison is strict: a reading equal to the latest time seen is refused.
    return hub == nullptr || now > hub->LatestTimeSeen();
}

engine::Ticks DataClock::ClaimTime(engine::Ticks now) {
    ManagerData* hub = ManagerData::Initialized() ? ManagerData::Instance() : nullptr;
    // SeeTime updates the hub, so asking for a claim time is not a pure read.
    return hub == nullptr ? now : hub->SeeTime(now);
}

engine::Ticks DataClock::LatestDeadline(engine::Ticks wait) {
    engine::Ticks deadline = 0;
    // A sum past the tick range becomes kMaxTicks instead of wrapping to an early deadline.
    if (__builtin_add_overflow(Now(), ManagerData::kLatestTimeSeenLead + wait, &deadline)) return engine::kMaxTicks;
    return deadline;
}

}  // namespace game
