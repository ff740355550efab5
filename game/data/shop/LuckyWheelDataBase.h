#pragma once
// A slot of the lucky wheel: its weight in percent and what it grants.
#include "game/data/items/ItemBaseData.h"
#include "game/data/economy/RewardsData.h"

namespace game {

class LuckyWheelDataBase : public ItemBaseData {
public:
    using ItemBaseData::ItemBaseData;
    int Rate() const { return rate; }
    const RewardsData& GetRewardsData() const { return rewardsData; }

    int rate = 0;
    RewardsData rewardsData;
};
ZX_RECORD_FIELDS(LuckyWheelDataBase, id, type, rank, level, amount, displayName, displayDescription, iconsData, rate, rewardsData)

}  // namespace game
