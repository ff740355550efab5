/*
 * Keeps a list of reward cells in step with a reward list. Both pre-making cells and showing a
 * list go through MakeItem, which appends to listItem_, so a cell's index there is the index of
 * the reward it shows. ShowRewards stores the location and play flag that ClaimRewards later
 * passes on with the kept roll.
 */
#include "game/data/views/RewardsPanel.h"

#include "engine/core/SceneObject.h"
#include "engine/core/TemplateLibrary.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiJson.h"
#include "game/data/views/RewardItem.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace game {

engine::RectTransform* RewardsPanel::contents() const {
    if (contents_) return contents_.Get();
    return dynamic_cast<engine::RectTransform*>(&transform());
}

// A destroyed cell keeps its place as nullptr, so indexes still match listItem_ until the next
// ShowRewards drops it.
std::vector<RewardItem*> RewardsPanel::listItem() const {
    std::vector<RewardItem*> items;
    items.reserve(listItem_.size());
    for (const auto& item : listItem_) items.push_back(item.Get());
    return items;
}

RewardItem* RewardsPanel::MakeItem(bool active) {
    engine::RectTransform* parent = contents();
    if (parent == nullptr) {
        engine::Log::Error("[RewardsPanel] {}: the cells' parent (contents) is no rectangle", gameObject().name());
        return nullptr;
    }
    engine::SceneObject* copy = world().templates().Instantiate(itemPrefab_, &parent->gameObject());
    if (copy == nullptr) return nullptr;  // the template library named the missing template
    auto* item = copy->GetComponent<RewardItem>();
    if (item == nullptr) {
        engine::Log::Error("[RewardsPanel] {}: template '{}' has no reward cell", gameObject().name(), itemPrefab_);
        // The copy already hangs under the parent, so it is destroyed here rather than left there
        // as an object listItem_ does not know.
        world().DestroyImmediate(*copy);
        return nullptr;
    }
    copy->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
    copy->SetActive(active);
    listItem_.emplace_back(item);
    return item;
}

void RewardsPanel::Initialize(int firstItem) { GenererRewards(firstItem); }

void RewardsPanel::GenererRewards(int firstItem) {
    // Stops at the first failure, so a bad template is reported once and not firstItem times.
    for (int i = 0; i < firstItem; ++i)
        if (MakeItem(false) == nullptr) return;
}

void RewardsPanel::ShowRewards(const RewardsData& rewards, std::string_view location, bool claim, bool isGamePlay) {
    // Stored in display mode too, so a later ClaimRewards pairs the last roll with the newest
    // location and flag.
    location_ = std::string(location);
    rewards_ = rewards;
    isGamePlay_ = isGamePlay;
    if (claim) rewardsClaim_ = rewards.GenererRewardsClaim();
    const std::vector<RewardData>& shown = claim ? rewardsClaim_.Datastage() : rewards_.Datastage();

    // Cells whose object went away (a scene change) are dropped, never reused.
    std::erase_if(listItem_, [](const engine::Ref<RewardItem>& item) { return !item; });
    // Covers both growing and hiding: 3 cells and 5 rewards give 5 passes, the last two making
    // cells; 5 cells and 2 rewards hide cells 2 to 4.
    const std::size_t count = std::max(listItem_.size(), shown.size());
    for (std::size_t i = 0; i < count; ++i) {
        RewardItem* item = nullptr;
        if (i < listItem_.size()) {
            item = listItem_[i].Get();
        } else {
            item = MakeItem(true);
            // Cells are made only past the end of the list, so the existing ones are already
            // refreshed when this gives up.
            if (item == nullptr) return;
        }
        if (i < shown.size()) {
            item->UpdateView(shown[i]);
            item->gameObject().SetActive(true);
        } else {
            item->gameObject().SetActive(false);
        }
    }
}

void RewardsPanel::ClaimRewards() { rewardsClaim_.ClaimRewards(location_, isGamePlay_); }

}  // namespace game
