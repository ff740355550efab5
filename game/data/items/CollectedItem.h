#pragma once
// CollectedItem: the collect effect placed once in the scene and kept across scene loads: every
// granted reward sends icons of its item flying from the middle of `contents` to `target` (the
// counter they add to). It registers itself as the World's ICollectedItems while it lives, so
// RewardData::ClaimReward reaches it; without one a claim grants silently.
//
//     CollectedItem::Instance()->SetTarget(coinCounter);     // where icons fly to
//     CollectedItem::Instance()->AddCollect(reward);         // 1 to 10 icons, 0.1 s apart
//
// One icon per unit of the reward's amountMin, at least 1 and at most 10; they come from the
// object pool of itemPrefab (made on first need) and go back to it after their flight.
//
// Template fields: itemPrefab (template path of one ItemCollected icon), contents and target
// (child paths; "" the effect's own object).
#include "engine/core/FieldList.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "game/data/core/ICollectedItems.h"
#include "game/framework/helpers/SingletonBindAlive.h"

#include <nlohmann/json_fwd.hpp>

#include <string>

namespace engine {
class RectTransform;
}

namespace game {

class RewardsData;

class CollectedItem : public SingletonBindAlive<CollectedItem>, public ICollectedItems {
public:
    static constexpr int kMaxIcons = 10;
    static constexpr float kIconInterval = 0.1f;

    // The icon count of one reward: amountMin clamped to 1..10.
    static int IconCount(const RewardData& data);

    // The position is not used: icons leave from the middle of contents.
    void AddCollect(const RewardData& data, float x = 0.0f, float y = 0.0f) override;
    void AddCollect(const RewardsData& rewards, float x = 0.0f, float y = 0.0f);

    const std::string& itemPrefab() const { return itemPrefab_; }
    engine::RectTransform* contents() const;
    engine::RectTransform* target() const;
    void SetTarget(engine::RectTransform* target);

    ZX_COMPONENT_FIELDS(SingletonBindAlive<CollectedItem>, itemPrefab_, contents_, target_)
    void OnDestroy() override;

protected:
    void OnAwake() override;

private:
    std::string itemPrefab_;
    engine::Ref<engine::RectTransform> contents_;  // none: the object's own rectangle
    engine::Ref<engine::RectTransform> target_;
};

}  // namespace game
