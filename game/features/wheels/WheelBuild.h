#pragma once
// Lays out the slots of a prize wheel from its catalogue: slot i, made from the slot template
// under `contents`, turned by -step x i degrees so it sits at its place around the disc.
//
//     listItem_ = BuildWheel<LuckyWheelItem>(*this, itemPrefab_, contents_.Get(), catalogue.datastage, 36.0f);
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TemplateLibrary.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/ui/RectTransform.h"
#include "game/data/economy/RewardsData.h"

#include <string>
#include <vector>

namespace game {

template <class TItem, class TRecord>
std::vector<engine::Ref<TItem>> BuildWheel(engine::Component& owner, const std::string& prefab, engine::RectTransform* contents,
                                           const std::vector<TRecord>& records, float step) {
    std::vector<engine::Ref<TItem>> items;
    if (contents == nullptr) {
        engine::Log::Error("[Wheel] {}: no slot parent", owner.gameObject().name());
        return items;
    }
    for (std::size_t i = 0; i < records.size(); ++i) {
        engine::SceneObject* copy = owner.world().templates().Instantiate(prefab, &contents->gameObject());
        TItem* item = copy != nullptr ? copy->GetComponent<TItem>() : nullptr;
        if (item == nullptr) {
            engine::Log::Error("[Wheel] {}: slot template '{}' has no slot", owner.gameObject().name(), prefab);
            if (copy != nullptr) owner.world().DestroyImmediate(*copy);
            break;
        }
        copy->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
        copy->transform().SetLocalPosition({1.0f, 1.0f, 1.0f});
        copy->transform().SetLocalRotation(-step * static_cast<float>(i));
        item->Initialize(&records[i], nullptr);
        items.emplace_back(item);
    }
    return items;
}

// The weights and reward lists of the slots, in catalogue order.
template <class TRecord>
std::vector<int> WheelRates(const std::vector<TRecord>& records) {
    std::vector<int> rates;
    for (const TRecord& r : records) rates.push_back(r.Rate());
    return rates;
}
template <class TRecord>
std::vector<const RewardsData*> WheelRewards(const std::vector<TRecord>& records) {
    std::vector<const RewardsData*> rewards;
    for (const TRecord& r : records) rewards.push_back(&r.GetRewardsData());
    return rewards;
}

}  // namespace game
