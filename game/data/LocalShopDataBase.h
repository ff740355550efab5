#pragma once
// A sale pack: hours on sale once started, where its special rewards begin, and whether views
// list the rewards.
#include "game/data/ShopDataBase.h"

namespace game {

class LocalShopDataBase : public ShopDataBase {
public:
    using ShopDataBase::ShopDataBase;
    int SaleTime() const { return saleTime; }
    bool ShowReward() const { return showReward; }

    int saleTime = 0;
    int specialRewardIndex = 0;
    bool showReward = false;
};
ZX_RECORD_FIELDS(LocalShopDataBase, id, type, rank, level, amount, displayName, displayDescription, iconsData, typeShop, priceData, rewardsData, condition, saleTime, specialRewardIndex, showReward)

}  // namespace game
