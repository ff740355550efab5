#pragma once
// Item catalogue: the 20 skills, talents and actives.
#include "game/data/items/ItemDatastage.h"
#include "game/data/ships/SkillDataBase.h"

#include <functional>

namespace game {

class SkillsDataBase : public ItemDatastage<SkillDataBase> {
public:
    SkillsDataBase() : ItemDatastage(EnumDefine::ItemType::Skill) {}

    // True when some skill of that type is unlocked; `isUnlocked` answers for one skill from the
    // owned-item records.
    bool SkillTypeHasUnlock(EnumDefine::SkillType skillType,
                            const std::function<bool(EnumDefine::IDItem)>& isUnlocked) const {
        for (const SkillDataBase& skill : datastage)
            if (skill.typeSkill == skillType && isUnlocked(skill.id)) return true;
        return false;
    }
};

}  // namespace game
