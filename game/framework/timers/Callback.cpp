/*
 * CallSchedule has already dropped empty callbacks and folded the optional finish into `run`, so
 * only the lookup of the current World is left here.
 */
#include "game/framework/timers/Callback.h"

#include "engine/core/World.h"
#include "engine/time/Timers.h"
#include "game/framework/Varnoc/Logs.h"

namespace game {

void Callback::After(float delayTime, std::function<void()> run) {
    engine::World* world = engine::World::TryCurrent();
    if (world == nullptr) {
        Varnoc::Logs::LogError("[Callback] CallSchedule without a running world; the callback is dropped", true);
        return;
    }
    world->timers().After(delayTime, std::move(run));
}

}  // namespace game
