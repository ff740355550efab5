/*
 * Splits the reward list at specialRewardIndex into normal and special rewards, and looks for a
 * ship among them all. Both getters clamp the index alike, so each reward lands in exactly one
 * part.
 */
#include "game/data/shop/LocalShopDataBase.h"

#include "game/data/items/ItemsDatastageBase.h"

#include <algorithm>

namespace game {

RewardsData LocalShopDataBase::GetNoramalReward() const {
    const auto& all = rewardsData.datastage;
    // With 5 rewards, index 3 gives 0 to 2 here and leaves 3 and 4 as special; -1 gives none here,
    // 9 gives all.
    const std::size_t end = static_cast<std::size_t>(std::clamp(specialRewardIndex, 0, static_cast<int>(all.size())));
    return RewardsData(std::vector<RewardData>(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(end)));
}

RewardsData LocalShopDataBase::GetSpecialReward() const {
    const auto& all = rewardsData.datastage;
    const std::size_t begin = static_cast<std::size_t>(std::clamp(specialRewardIndex, 0, static_cast<int>(all.size())));
    return RewardsData(std::vector<RewardData>(all.begin() + static_cast<std::ptrdiff_t>(begin), all.end()));
}

bool LocalShopDataBase::CheckHasShip(const ItemsDatastageBase& catalogue, EnumDefine::IDItem& idShip) const {
    for (const RewardData& reward : rewardsData.datastage) {
        const ItemBaseData* item = catalogue.GetItemData(reward.idItem);
        if (item != nullptr && item->Type() == EnumDefine::ItemType::Ship) {
            idShip = reward.idItem;
            return true;
        }
    }
    // A miss overwrites the caller's variable too, so test the returned bool.
    idShip = static_cast<EnumDefine::IDItem>(0);
    return false;
}

}  // namespace game
