#pragma once
// The record of a ship's or a drone's debris (and of the golden wildcard debris): whose debris it
// is. Random debris picks filter on it.
#include "game/data/items/ItemBaseData.h"

namespace game {

class ShipDebrisDataBase : public ItemBaseData {
public:
    using ItemBaseData::ItemBaseData;

    EnumDefine::ShipType ShipType() const { return shipType; }

    EnumDefine::ShipType shipType = EnumDefine::ShipType::None;
};
ZX_RECORD_FIELDS(ShipDebrisDataBase, id, type, rank, level, amount, displayName, displayDescription, iconsData,
                 shipType)

}  // namespace game
