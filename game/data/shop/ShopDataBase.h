#pragma once
// A shop entry: its section (typeShop), price, rewards and an optional condition (a ship that
// must still be locked). A video price's timeCountdown is the refill countdown of its uses.
#include "game/data/items/ItemBaseData.h"
#include "game/data/economy/PriceData.h"
#include "game/data/economy/RewardsData.h"
#include "game/data/shop/ShipLockedCondition.h"
#include <optional>

namespace game {

class ShopDataBase : public ItemBaseData {
public:
    using ItemBaseData::ItemBaseData;
    const PriceData& Price() const { return priceData; }
    const RewardsData& Rewards() const { return rewardsData; }
    EnumDefine::IDItem ShopType() const { return typeShop; }
    // True without a condition, else the condition's answer.
    bool Active() const { return !condition || condition->CheckTarget(*this); }
    ShopDataBase& Initialize(EnumDefine::IDItem itemId) {
        id = itemId;
        return *this;
    }

    EnumDefine::IDItem typeShop = EnumDefine::IDItem::Coin;
    PriceData priceData;
    RewardsData rewardsData;
    std::optional<ShipLockedCondition> condition;
};
ZX_RECORD_FIELDS(ShopDataBase, id, type, rank, level, amount, displayName, displayDescription, iconsData, typeShop, priceData, rewardsData, condition)

}  // namespace game
