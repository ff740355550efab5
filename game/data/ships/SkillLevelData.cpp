/*
 * Finds a level row's properties by type or by position. The value getters build on the pointer
 * lookups, so a stored 0 and a missing property look alike; use the pointer to tell them apart.
 */
#include "game/data/ships/SkillLevelData.h"

namespace game {

const PropertySkill* SkillLevelData::GetPropertySkill(EnumDefine::SkillPropertyType propertyType) const {
    for (const PropertySkill& property : lstPropertySkill)
        if (property.type == propertyType) return &property;
    return nullptr;
}

float SkillLevelData::GetValueBySkillType(EnumDefine::SkillPropertyType propertyType) const {
    const PropertySkill* property = GetPropertySkill(propertyType);
    return property != nullptr ? property->value : 0.0f;
}

const PropertySkill* SkillLevelData::GetPropertySkill(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= lstPropertySkill.size()) return nullptr;
    // Points into the vector, so a later Add may reallocate and leave it dangling.
    return &lstPropertySkill[static_cast<std::size_t>(index)];
}

float SkillLevelData::GetValueByIndex(int index) const {
    const PropertySkill* property = GetPropertySkill(index);
    return property != nullptr ? property->value : 0.0f;
}

}  // namespace game
