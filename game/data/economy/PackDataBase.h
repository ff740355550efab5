#pragma once
// A buyable pack: its price (amount 1 by default) and its rewards.
#include "game/data/items/ItemBaseData.h"
#include "game/data/economy/PriceData.h"
#include "game/data/economy/RewardsData.h"

namespace game {

class PackDataBase : public ItemBaseData {
public:
    using ItemBaseData::ItemBaseData;
    const PriceData& Price() const { return priceData; }
    const RewardsData& Rewards() const { return rewardsData; }

    PriceData priceData;
    RewardsData rewardsData;
};
ZX_RECORD_FIELDS(PackDataBase, id, type, rank, level, amount, displayName, displayDescription, iconsData, priceData, rewardsData)

}  // namespace game
