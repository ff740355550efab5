#pragma once
// Owned skill debris (spent when evolving).
#include "game/data/items/ItemSaveData.h"

namespace game {

class SkillDebrisDataSave : public PlainItemSave<SkillDebrisDataSave> {
public:
    using PlainItemSave::PlainItemSave;
};

}  // namespace game
