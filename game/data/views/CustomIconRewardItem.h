#pragma once
// CustomIconRewardItem: a reward cell with authored icon overrides: after the usual reward view,
// the first override for the reward's item (in authored order) replaces the icon.
//
// Template fields: those of a reward cell, and customIcons [{"id": 1, "icon": "Sprites/..."}].
#include "engine/core/FieldList.h"
#include "game/data/items/CustomIcon.h"
#include "game/data/views/RewardItem.h"

#include <nlohmann/json_fwd.hpp>

#include <vector>

namespace game {

class CustomIconRewardItem : public RewardItem {
public:
    using RewardItem::UpdateView;
    void UpdateView(const RewardData& rewardData) override;

    const std::vector<CustomIcon>& customIcons() const { return customIcons_; }
    void SetCustomIcons(std::vector<CustomIcon> icons) { customIcons_ = std::move(icons); }

    ZX_COMPONENT_FIELDS(RewardItem, customIcons_)

private:
    std::vector<CustomIcon> customIcons_;
};

}  // namespace game
