#pragma once
// ItemCollected: one flying reward icon of the collect effect, a pooled copy of the icon
// template. SetMove pops it from the centre of its parent to a random point within 100 units,
// waits `delay`, flies it to where the target is at that moment, and gives it back to its pool.
// Everything runs on unscaled time, so icons fly while a battle is paused; its tweens and waits
// die with the icon (destroyed, or recycled when the pools are emptied on a scene change).
//
//     icon->SetMove("Sprites/Icons/Gem", gemCounter, 0.1f);
#include "engine/core/Ref.h"
#include "game/data/items/ItemBaseData.h"
#include "game/data/items/ItemSaveData.h"
#include "game/data/views/ItemViewDefine.h"
#include "game/framework/pools/IPoolable.h"

#include <string_view>

namespace engine {
class RectTransform;
}

namespace game {

class ItemCollected : public ItemViewDefine<ItemBaseData, ItemSaveData>, public IPoolable {
public:
    static constexpr float kPopSeconds = 0.2f;
    static constexpr float kFlySeconds = 0.5f;
    static constexpr int kPopRange = 100;  // x and y drawn from -100 to 99

    void SetMove(std::string_view sprIcon, engine::RectTransform* rectTarget, float delay);

    void UpdateView() override {}
    void ButtonSelect() override {}

    void OnSpawnCallback() override {}
    void OnRecycleCallback() override;

    engine::RectTransform* myRect() const;
    engine::RectTransform* rectTarget() const;

private:
    void Fly(int flight);
    void Finish(int flight);

    engine::Ref<engine::RectTransform> myRect_;
    engine::Ref<engine::RectTransform> rectTarget_;
    int flight_ = 0;  // numbers each SetMove, so a stale wait never acts on a later flight
};

}  // namespace game
