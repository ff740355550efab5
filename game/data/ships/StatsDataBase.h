#pragma once
// The record of a stat item (Stats_1 .. Stats_4).
#include "game/data/items/ItemBaseData.h"

namespace game {

class StatsDataBase : public ItemBaseData {
public:
    using ItemBaseData::ItemBaseData;

    StatsDataBase& Initialize(EnumDefine::IDItem itemId) {
        id = itemId;
        return *this;
    }
};
ZX_RECORD_FIELDS(StatsDataBase, id, type, rank, level, amount, displayName, displayDescription, iconsData)

}  // namespace game
