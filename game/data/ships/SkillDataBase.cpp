/*
 * Answers level, price and evolve questions for one skill from its own rows. Power, coins and
 * stats all go through GetLevelData, so a level outside the rows logs an error and yields zeros.
 */
#include "game/data/ships/SkillDataBase.h"

#include "engine/log/Log.h"

namespace game {

using IDRank = EnumDefine::IDRank;

const SkillLevelData& SkillDataBase::GetLevelData(int level) const {
    // Static because a reference to it is returned and must outlive the call.
    static const SkillLevelData kEmpty{};
    // The sign is tested before the cast, which would turn -1 into a huge index. With 20 rows, 0
    // to 19 pass.
    if (level >= 0 && static_cast<std::size_t>(level) < levelsData.size())
        return levelsData[static_cast<std::size_t>(level)];
    engine::Log::Error("[SkillData] Data Skill {} Level {} Not Yet", EnumNames::Text(id), level);
    return kEmpty;
}

const SkillEvolveData* SkillDataBase::GetEvolve(IDRank rank) const { return EvolveRow(rank); }

float SkillDataBase::GetPowerLevel(int level) const { return static_cast<float>(GetLevelData(level).combatPower); }

int SkillDataBase::GetCoinUpgradeLevel(int level) const { return GetLevelData(level).coin; }

StatsesDefine SkillDataBase::GetStatsesLevel(int level) const { return GetLevelData(level).statses; }

EnumDefine::IDItem SkillDataBase::IdItemSupport() const {
    return typeSkill == EnumDefine::SkillType::Talent ? EnumDefine::IDItem::Golden_Skill_Talent_Debris
                                                      : EnumDefine::IDItem::Golden_Skill_Active_Debris;
}

}  // namespace game
