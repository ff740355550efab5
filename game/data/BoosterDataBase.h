#pragma once
// The record of a booster the player takes into a battle (Booster_01 .. Booster_04): what kind
// of boost it is and which in-battle booster template it spawns.
//
// `priceData` is kept as the authored JSON until the price record lands; its owner then turns
// the field into a PriceData (type, idItem, amount, discount, timeCountdown) with the same key.
#include "game/data/ItemBaseData.h"

#include <nlohmann/json.hpp>

#include <string>

namespace game {

class BoosterDataBase : public ItemBaseData {
public:
    using ItemBaseData::ItemBaseData;

    EnumDefine::BoosterType BoosterType() const { return boosterType; }

    EnumDefine::BoosterType boosterType = EnumDefine::BoosterType::Power;
    std::string boosterPrefab;  // template path of the in-battle booster
    nlohmann::ordered_json priceData = nlohmann::ordered_json::object();
};
ZX_RECORD_FIELDS(BoosterDataBase, id, type, rank, level, amount, displayName, displayDescription, iconsData,
                 boosterType, boosterPrefab, priceData)

}  // namespace game
