#pragma once
// A sale pack: hours on sale once started, where its special rewards begin (the rewards before
// specialRewardIndex are its normal rewards, the rest its special ones), and whether views
// list the rewards.
#include "game/data/shop/ShopDataBase.h"

namespace game {

class ItemsDatastageBase;

class LocalShopDataBase : public ShopDataBase {
public:
    using ShopDataBase::ShopDataBase;
    int SaleTime() const { return saleTime; }
    bool ShowReward() const { return showReward; }
    bool HasNormalReward() const { return specialRewardIndex > 0; }
    bool HasSpecialReward() const { return specialRewardIndex < static_cast<int>(rewardsData.datastage.size()); }
    RewardsData GetNoramalReward() const;
    RewardsData GetSpecialReward() const;
    // The first reward that is a ship in the catalogue: true with its id, else false with 0.
    bool CheckHasShip(const ItemsDatastageBase& catalogue, EnumDefine::IDItem& idShip) const;

    int saleTime = 0;
    int specialRewardIndex = 0;
    bool showReward = false;
};
ZX_RECORD_FIELDS(LocalShopDataBase, id, type, rank, level, amount, displayName, displayDescription, iconsData, typeShop, priceData, rewardsData, condition, saleTime, specialRewardIndex, showReward)

}  // namespace game
