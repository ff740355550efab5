/*
 * Turns a granted reward into a burst of pooled icons that fly to a target. Waking publishes the
 * object as the world's ICollectedItems and destruction withdraws it, so claims can reach it only
 * in between. The bundle overload of AddCollect hands each reward to the single-reward one, which
 * looks up the item's record, spawns icons under contents() and starts them with growing delays.
 */
#include "game/data/items/CollectedItem.h"

#include "engine/core/SceneObject.h"
#include "engine/core/ServiceRegistry.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiJson.h"
#include "game/framework/helpers/EnumNames.h"
#include "game/data/items/ItemBaseData.h"
#include "game/data/items/ItemCollected.h"
#include "game/data/economy/RewardData.h"
#include "game/data/economy/RewardsData.h"
#include "game/framework/pools/PoolManager.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace game {

void CollectedItem::OnAwake() {
    world().services().Set<ICollectedItems>(*this);
}

void CollectedItem::OnDestroy() {
    // Withdraws the registration only while it still points here, so destroying this object leaves
    // another instance's entry in place.
    if (world().services().Get<ICollectedItems>() == this) world().services().Remove<ICollectedItems>();
    SingletonBindAlive<CollectedItem>::OnDestroy();
}

engine::RectTransform* CollectedItem::contents() const {
    // The cast gives null when the object's own transform is not a RectTransform.
    return contents_ ? contents_.Get() : dynamic_cast<engine::RectTransform*>(&transform());
}
engine::RectTransform* CollectedItem::target() const { return target_.Get(); }
void CollectedItem::SetTarget(engine::RectTransform* target) { target_ = target; }

// An amountMin of 0 still gives one icon, 4 gives four and 250 gives ten.
int CollectedItem::IconCount(const RewardData& data) { return std::clamp(data.AmountMin(), 1, kMaxIcons); }

void CollectedItem::AddCollect(const RewardData& data, float, float) {
    const ItemBaseData* item = data.GetDataBase();
    if (item == nullptr) {
        engine::Log::Error("[CollectedItem] reward item {} has no configuration record", EnumNames::Text(data.IDItem()));
        return;
    }
    engine::RectTransform* parent = contents();
    const int count = IconCount(data);
    for (int i = 0; i < count; ++i) {
        auto* icon = PoolManager::Instance()->Spawn<ItemCollected>(itemPrefab_, parent, {0.0f, 0.0f, 0.0f},
                                                                   {1.0f, 1.0f, 1.0f}, 0.0f, true);
        if (icon == nullptr) return;  // the pool named the missing template
        // Icon 0 gets no delay, icon 2 gets 0.2 s and icon 9 gets 0.9 s.
        icon->SetMove(item->IconDefault(), target(), static_cast<float>(i) * kIconInterval);
    }
}

void CollectedItem::AddCollect(const RewardsData& rewards, float x, float y) {
    for (const RewardData& data : rewards.Datastage()) AddCollect(data, x, y);
}

}  // namespace game
