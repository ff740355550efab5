#pragma once
// Owned skill debris (spent when evolving).
#include "game/data/items/ItemSaveData.h"

namespace game {

class SkillDebrisDataSave : public ItemSaveData {
public:
    SkillDebrisDataSave() = default;
    using ItemSaveData::ItemSaveData;
};
ZX_RECORD_FIELDS(SkillDebrisDataSave, id, rank, amount, level)

}  // namespace game
