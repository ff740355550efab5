#pragma once
// Item catalogue: The debris of active skills, and the two golden skill debris.
#include "game/data/ships/SkillDebrisDataBase.h"
#include "game/data/items/ItemDatastage.h"

namespace game {

class SkillsDebrisDataBase : public ItemDatastage<SkillDebrisDataBase> {
public:
    SkillsDebrisDataBase() : ItemDatastage(EnumDefine::ItemType::Skill_Debris) {}
};

}  // namespace game
