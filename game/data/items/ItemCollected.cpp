/*
 * Animates one pooled reward icon as a chain of callbacks: SetMove pops it out, a delayed call
 * then starts Fly, and the end of that tween calls Finish, which hands the object back to the
 * pool. The steps share flight_: each callback carries the number its SetMove took and stops when
 * the field has moved on. Callbacks hold a Ref instead of a bare pointer, since the icon may be
 * gone when they run.
 */
#include "game/data/items/ItemCollected.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/framework/helpers/GameHelper.h"
#include "game/framework/pools/PoolManager.h"

#include <random>

namespace game {

engine::RectTransform* ItemCollected::myRect() const { return myRect_.Get(); }
engine::RectTransform* ItemCollected::rectTarget() const { return rectTarget_.Get(); }

void ItemCollected::SetMove(std::string_view sprIcon, engine::RectTransform* rectTarget, float delay) {
    // Tweens left from an earlier flight would pull at the same transform, so they are stopped
    // before the new one starts.
    engine::DOKill(gameObject());
    const int flight = ++flight_;
    rectTarget_ = rectTarget;
    myRect_ = dynamic_cast<engine::RectTransform*>(&transform());
    SetIcon(sprIcon);
    transform().SetLocalPosition({0.0f, 0.0f, 0.0f});

    // The distribution includes both of its ends, hence the - 1 that stops it at 99.
    std::uniform_int_distribution<int> pick(-kPopRange, kPopRange - 1);
    const float x = static_cast<float>(pick(GameHelper::Random()));
    const float y = static_cast<float>(pick(GameHelper::Random()));
    engine::Ref<ItemCollected> self(this);
    engine::DOLocalMove(transform(), {x, y, 0.0f}, kPopSeconds)
        .SetUpdate(true)
        .OnComplete([self, flight, delay] {
            ItemCollected* icon = self.Get();
            if (icon == nullptr || icon->flight_ != flight) return;
            engine::TweenManager* tweens = engine::TweenSystem::Of(icon->world());
            if (tweens == nullptr) return;
            tweens->DelayedCall(delay, [self, flight] { if (ItemCollected* i = self.Get()) i->Fly(flight); }, true)
                .SetTarget(static_cast<const engine::Component*>(icon), [self] {
                    const ItemCollected* i = self.Get();
                    return i != nullptr && i->gameObject().activeInHierarchy();
                });
        });
}

void ItemCollected::Fly(int flight) {
    if (flight != flight_) return;
    engine::RectTransform* target = rectTarget_.Get();
    if (target == nullptr) {  // the counter went away: nothing to fly to
        Finish(flight);
        return;
    }
    engine::Ref<ItemCollected> self(this);
    engine::DOMove(transform(), target->position(), kFlySeconds).SetUpdate(true).OnComplete([self, flight] {
        if (ItemCollected* icon = self.Get()) icon->Finish(flight);
    });
}

void ItemCollected::Finish(int flight) {
    if (flight != flight_) return;
    PoolManager::Instance()->Recycle(gameObject());
}

void ItemCollected::OnRecycleCallback() {
    // Outdates the number held by callbacks still pending, so a wait that outlives the recycling
    // returns at once instead of moving a reused icon.
    ++flight_;
    engine::DOKill(gameObject());
}

}  // namespace game
