#pragma once
// An owned booster taken into battles.
#include "game/data/items/ItemSaveData.h"

namespace game {

class BoosterDataSave : public ItemSaveData {
public:
    BoosterDataSave() = default;
    using ItemSaveData::ItemSaveData;
};
ZX_RECORD_FIELDS(BoosterDataSave, id, rank, amount, level)

}  // namespace game
