#pragma once
// The real-time timers of a boss (greeting wait, pause between phases, phase start and end, hit
// flash): delayed calls that run on while the battle is paused and die silently when their
// owner's object is recycled or unloaded, so a recycled boss never wakes up from an old timer.
//
//     tween = BossTimer::After(*this, 1.0f, [this] { StartNext(); });
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenSystem.h"

#include <functional>

namespace game {

class BossTimer {
public:
    BossTimer() = delete;

    template <class C>
    static engine::Tween After(C& owner, float seconds, std::function<void(C&)> action) {
        engine::TweenManager* tweens = engine::TweenSystem::Of(owner.world());
        if (tweens == nullptr) return {};
        engine::Ref<C> self(owner);
        return tweens
            ->DelayedCall(seconds, [self, action = std::move(action)] { if (C* c = self.Get()) action(*c); }, true)
            .SetTarget(static_cast<const engine::Component*>(&owner), [self] {
                const C* c = self.Get();
                return c != nullptr && c->gameObject().activeInHierarchy();
            });
    }
};

}  // namespace game
