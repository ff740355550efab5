#pragma once
// Owned ship or drone debris (spent when evolving).
#include "game/data/items/ItemSaveData.h"

namespace game {

class ShipDebrisDataSave : public PlainItemSave<ShipDebrisDataSave> {
public:
    using PlainItemSave::PlainItemSave;
};

}  // namespace game
