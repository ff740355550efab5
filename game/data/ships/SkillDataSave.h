#pragma once
// An owned talent or active skill. In test mode a fresh record is bought at once.
#include "game/data/items/ItemSaveData.h"

namespace game {

class SkillDataSave : public ItemSaveData {
public:
    SkillDataSave() = default;
    SkillDataSave(EnumDefine::IDItem id, EnumDefine::IDRank rank, int amount, int level, bool testEnable = false)
        : ItemSaveData(id, rank, amount, level) {
        if (testEnable) Bought();
    }
};
ZX_RECORD_FIELDS(SkillDataSave, id, rank, amount, level)

}  // namespace game
