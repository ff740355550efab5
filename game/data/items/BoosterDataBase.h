#pragma once
// The record of a booster the player takes into a battle (Booster_01 .. Booster_04): what kind
// of boost it is and which in-battle booster template it spawns.
// `priceData` is what one booster costs in the pre-battle page.
#include "game/data/items/ItemBaseData.h"
#include "game/data/economy/PriceData.h"

#include <string>

namespace game {

class BoosterDataBase : public ItemBaseData {
public:
    using ItemBaseData::ItemBaseData;

    EnumDefine::BoosterType BoosterType() const { return boosterType; }

    EnumDefine::BoosterType boosterType = EnumDefine::BoosterType::Power;
    std::string boosterPrefab;  // template path of the in-battle booster
    const PriceData& Price() const { return priceData; }

    PriceData priceData;
};
ZX_RECORD_FIELDS(BoosterDataBase, id, type, rank, level, amount, displayName, displayDescription, iconsData,
                 boosterType, boosterPrefab, priceData)

}  // namespace game
