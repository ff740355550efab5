#pragma once
// A chest of the catalogue: its animation, the ultimate card's picture, the price of one opening
// (its timeCountdown: seconds of the countdown after each opening) and its reward slots (one
// reward drawn from each slot per opening, revealed in slot order).
#include "game/data/items/ItemBaseData.h"
#include "game/data/economy/PriceData.h"
#include "game/data/economy/SlotsRewardsData.h"
#include <string>

namespace game {

class ChestDataBase : public ItemBaseData {
public:
    using ItemBaseData::ItemBaseData;
    const std::string& SkeletonData() const { return skeletonData; }
    const std::string& SprIconBg() const { return sprIconBg; }
    const PriceData& Price() const { return priceData; }
    const SlotsRewardsData& RewardsChange() const { return rewardsChange; }
    ChestDataBase& Initialize(EnumDefine::IDItem itemId) {
        id = itemId;
        return *this;
    }

    std::string skeletonData;
    std::string sprIconBg;
    PriceData priceData;
    SlotsRewardsData rewardsChange;
};
ZX_RECORD_FIELDS(ChestDataBase, id, type, rank, level, amount, displayName, displayDescription, iconsData, skeletonData, sprIconBg, priceData, rewardsChange)

}  // namespace game
