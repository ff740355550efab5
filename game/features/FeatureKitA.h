#pragma once
// Small pieces the reward-feature pages share: making a cell from its template, switching a
// part on or off, and the two notices of a rewarded video.
//
//     MissionItem* cell = FeatureKitA::SpawnCell<MissionItem>(*this, itemPrefab_, contents_.Get());
//     FeatureKitA::SetShown(goClaimed_, record.isClaimed);
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UiForward.h"
#include "game/data/economy/PriceData.h"

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace game {

class ItemsDatastageSave;
class ItemsDatastageBase;

namespace FeatureKitA {

// A pooled copy of `prefab` under `parent`, at scale one, with its component T; nullptr after
// one error line naming the owner and the template when either is missing.
engine::SceneObject* SpawnObject(const engine::Component& owner, const std::string& prefab, engine::Transform* parent,
                                 std::string_view component);
void NoComponent(const engine::Component& owner, const std::string& prefab, std::string_view component);
template <class T>
T* SpawnCell(const engine::Component& owner, const std::string& prefab, engine::Transform* parent,
             std::string_view component) {
    engine::SceneObject* object = SpawnObject(owner, prefab, parent, component);
    T* cell = object != nullptr ? object->GetComponent<T>() : nullptr;
    if (object != nullptr && cell == nullptr) NoComponent(owner, prefab, component);
    return cell;
}

template <class T>
void SetShown(const engine::Ref<T>& part, bool shown) {
    if (T* p = part.Get()) {
        if constexpr (std::is_same_v<T, engine::SceneObject>) p->SetActive(shown);
        else p->gameObject().SetActive(shown);
    }
}
// The cells of a list that still exist, in order.
template <class T>
std::vector<T*> Live(const std::vector<engine::Ref<T>>& list) {
    std::vector<T*> out;
    for (const auto& ref : list)
        if (T* cell = ref.Get()) out.push_back(cell);
    return out;
}
// Display names in the pages' titles: upper case.
std::string Upper(std::string text);
void SetText(const engine::Ref<engine::Text>& text, const std::string& value);
void SetSprite(const engine::Ref<engine::Image>& image, const std::string& sprite);

// The save root and the configuration root of the running data hub (nullptr before it loaded).
ItemsDatastageSave* Save();
const ItemsDatastageBase* Config();

// Pays a rewarded-video price. A watched video runs onWatched; an interrupted one runs
// onInterrupted; when no video is ready the price shows its own notice and neither runs.
void BuyVideo(const PriceData& price, PriceData::Callback onWatched, PriceData::Callback onInterrupted,
              std::string_view title, std::string_view location);
// The "failed video" dialog: a title, the price's failure text, Yes only.
void ShowVideoFailed(const std::string& title, const PriceData& price);

}  // namespace FeatureKitA
}  // namespace game
