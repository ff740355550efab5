/*
 * Ties a timer handle to the serial of the World that issued it. Stop and active reach the timers
 * only through WorldOf, which gives null once another World is current, so an old handle cannot
 * touch a new World's timer.
 */
#include "game/framework/timers/IntervalSubscription.h"

#include "engine/core/World.h"
#include "engine/log/Log.h"

#include <utility>

namespace game {
namespace {

engine::World* WorldOf(std::uint32_t serial) {
    engine::World* world = engine::World::TryCurrent();
    return world != nullptr && world->serial() == serial ? world : nullptr;
}

}  // namespace

// Emptying the source makes its destructor's Stop return at once; otherwise it would cancel the
// timer just handed over.
IntervalSubscription::IntervalSubscription(IntervalSubscription&& other) noexcept
    : handle_(std::exchange(other.handle_, {})), world_(std::exchange(other.world_, 0)) {}

IntervalSubscription& IntervalSubscription::operator=(IntervalSubscription&& other) noexcept {
    if (this != &other) {
        // The old timer has to be cancelled before its handle is overwritten, or nothing could
        // stop it any more.
        Stop();
        handle_ = std::exchange(other.handle_, {});
        world_ = std::exchange(other.world_, 0);
    }
    return *this;
}

bool IntervalSubscription::Start(double seconds, std::function<void()> onPeriod) {
    Stop();
    engine::World* world = engine::World::TryCurrent();
    if (world == nullptr) {
        engine::Log::Error("[Countdown] no live world: the interval timer was not started");
        return false;
    }
    handle_ = world->timers().Every(seconds, std::move(onPeriod));
    world_ = world->serial();
    return true;
}

void IntervalSubscription::Stop() {
    if (handle_.IsNull()) return;
    if (engine::World* world = WorldOf(world_)) world->timers().Cancel(handle_);
    handle_ = {};
    world_ = 0;
}

bool IntervalSubscription::active() const {
    if (handle_.IsNull()) return false;
    engine::World* world = WorldOf(world_);
    return world != nullptr && world->timers().IsActive(handle_);
}

}  // namespace game
