#pragma once
// The authored record of one item of the economy (a currency, ship, drone, debris, skill,
// booster, chest, shop entry, wheel slot or random pick), keyed by its IDItem. The records sit in
// one catalogue per item type under the configuration root (ItemsDatastageBase).
//
// Kinds of item add their own fields in subclasses (CurrencyData, BoosterDataBase, ...); each
// subclass declares its JSON fields base first:
//     ZX_RECORD_FIELDS(CurrencyData, id, type, rank, level, amount, displayName, displayDescription,
//                      iconsData, rate)
#include "engine/json/JsonRecord.h"
#include "game/data/core/EnumDefine.h"
#include "game/data/items/IconsData.h"

#include <string>

namespace game {

class ItemBaseData {
public:
    ItemBaseData() = default;
    ItemBaseData(EnumDefine::IDItem id, EnumDefine::IDRank rank) : id(id), rank(rank) {}
    ItemBaseData(const ItemBaseData&) = default;
    ItemBaseData(ItemBaseData&&) = default;
    ItemBaseData& operator=(const ItemBaseData&) = default;
    ItemBaseData& operator=(ItemBaseData&&) = default;
    virtual ~ItemBaseData() = default;

    virtual EnumDefine::IDItem ID() const { return id; }
    // The name shown to the player; analytics also send it as the currency name.
    virtual std::string DisplayName() const { return displayName; }
    virtual std::string DisplayDescription() const { return displayDescription; }

    EnumDefine::ItemType Type() const { return type; }
    EnumDefine::IDRank Rank() const { return rank; }
    int Level() const { return level; }
    int Amount() const { return amount; }

    // The icon of the item's own rank; empty when the item has no icon for it.
    std::string IconDefault() const { return iconsData.GetIconData(rank).icon; }
    // The icon for a rank the item has reached; empty when there is none for that rank.
    std::string IconRank(EnumDefine::IDRank curRank) const { return iconsData.GetIconData(curRank).icon; }
    // The highest rank the item can reach: the rank of its last icon entry (D without icons).
    EnumDefine::IDRank MaxRank() const {
        return iconsData.datastage.empty() ? EnumDefine::IDRank::D : iconsData.datastage.back().rank;
    }

    EnumDefine::IDItem id{};
    EnumDefine::ItemType type{};
    EnumDefine::IDRank rank = EnumDefine::IDRank::D;
    int level = -1;
    int amount = 0;
    std::string displayName;
    std::string displayDescription;
    IconsData iconsData;
};
ZX_RECORD_FIELDS(ItemBaseData, id, type, rank, level, amount, displayName, displayDescription, iconsData)

}  // namespace game
