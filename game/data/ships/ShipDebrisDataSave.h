#pragma once
// Owned ship or drone debris (spent when evolving).
#include "game/data/items/ItemSaveData.h"

namespace game {

class ShipDebrisDataSave : public ItemSaveData {
public:
    ShipDebrisDataSave() = default;
    using ItemSaveData::ItemSaveData;
};
ZX_RECORD_FIELDS(ShipDebrisDataSave, id, rank, amount, level)

}  // namespace game
