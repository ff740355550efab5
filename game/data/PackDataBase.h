#pragma once
// A buyable pack: its price (amount 1 by default) and its rewards.
#include "game/data/ItemBaseData.h"
#include "game/data/PriceData.h"
#include "game/data/RewardsData.h"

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
