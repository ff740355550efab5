#pragma once
// RewardItemOne: a reward cell that always shows the item as configured: its default icon and
// configured rank, whatever the player owns (the owned record is neither read nor changed). It
// keeps the icon's rectangle as authored.
#include "game/data/views/RewardItem.h"

namespace game {

class RewardItemOne : public RewardItem {
public:
    using RewardItem::UpdateView;
    void UpdateView(const RewardData& rewardData) override;
};

}  // namespace game
