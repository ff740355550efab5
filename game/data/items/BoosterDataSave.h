#pragma once
// An owned booster taken into battles.
#include "game/data/items/ItemSaveData.h"

namespace game {

class BoosterDataSave : public PlainItemSave<BoosterDataSave> {
public:
    using PlainItemSave::PlainItemSave;
};

}  // namespace game
