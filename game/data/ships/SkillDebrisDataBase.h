#pragma once
// The record of a skill's debris (and of the golden wildcard skill debris): which kind of skill
// it evolves. Random debris picks filter on it.
#include "game/data/items/ItemBaseData.h"

namespace game {

class SkillDebrisDataBase : public ItemBaseData {
public:
    using ItemBaseData::ItemBaseData;

    EnumDefine::SkillType SkillType() const { return skillType; }

    EnumDefine::SkillType skillType = EnumDefine::SkillType::None;
};
ZX_RECORD_FIELDS(SkillDebrisDataBase, id, type, rank, level, amount, displayName, displayDescription, iconsData,
                 skillType)

}  // namespace game
