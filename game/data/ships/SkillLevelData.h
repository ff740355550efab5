#pragma once
// One level row of a skill: the coins that buy it, its combat power, an active skill's duration
// and cool-down, and the values the battle reads (PropertySkill). priceData is authored and not
// read; statses is only handed out by GetStatsesLevel.
#include "engine/json/JsonRecord.h"
#include "game/data/economy/PriceData.h"
#include "game/data/ships/PropertySkill.h"
#include "game/data/ships/StatsesDefine.h"

#include <cstddef>
#include <vector>

namespace game {

struct SkillLevelData {
    int Level() const { return level; }
    int Coin() const { return coin; }
    int CombatPower() const { return combatPower; }
    float TimeDuration() const { return timeDuration; }
    float TimeCountdown() const { return timeCountdown; }
    const game::PriceData& PriceData() const { return priceData; }
    const StatsesDefine& Statses() const { return statses; }
    const std::vector<PropertySkill>& GetPropertySkills() const { return lstPropertySkill; }

    // The first property of that type, or nullptr; its value, 0 without one.
    const PropertySkill* GetPropertySkill(EnumDefine::SkillPropertyType propertyType) const;
    float GetValueBySkillType(EnumDefine::SkillPropertyType propertyType) const;
    // The property at that position, or nullptr (a negative index too); its value, 0 without one.
    const PropertySkill* GetPropertySkill(int index) const;
    float GetValueByIndex(int index) const;
    void Add(EnumDefine::SkillPropertyType propertyType, float value) { lstPropertySkill.emplace_back(propertyType, value); }

    int level = 0;
    int coin = 0;
    int combatPower = 0;
    float timeDuration = 0.0f;
    float timeCountdown = 0.0f;
    std::vector<PropertySkill> lstPropertySkill;
    game::PriceData priceData;
    StatsesDefine statses;
};
ZX_RECORD_FIELDS(SkillLevelData, level, coin, combatPower, timeDuration, timeCountdown, lstPropertySkill, priceData,
                 statses)

}  // namespace game
