#pragma once
// What a slot of a prize wheel holds, whichever wheel it sits on: its weight in percent and
// what it grants. Each wheel keeps its own slot record on top of it.
#include "game/data/items/ItemBaseData.h"
#include "game/data/economy/RewardsData.h"

namespace game {

class WheelSlotData : public ItemBaseData {
public:
    using ItemBaseData::ItemBaseData;
    int Rate() const { return rate; }
    const RewardsData& GetRewardsData() const { return rewardsData; }

    int rate = 0;
    RewardsData rewardsData;
};

}  // namespace game
