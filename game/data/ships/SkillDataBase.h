#pragma once
// The record of a skill in the item catalogue: a talent (passive; typeActive says what it acts
// on) or an active skill, with its level rows (row n = level n) and evolve rows (one per rank).
// itemDir, idSheets and nameSheet are authored and not read.
#include "game/data/ships/SkillEvolveData.h"
#include "game/data/ships/SkillLevelData.h"
#include "game/data/ships/UpgradeEvovleDataBase.h"

#include <string>
#include <vector>

namespace game {

class SkillDataBase : public EvolvingDataBase<SkillDataBase, SkillEvolveData> {
public:
    EnumDefine::SkillType SkillType() const { return typeSkill; }
    const std::vector<SkillLevelData>& LevelsData() const { return levelsData; }
    const std::vector<SkillEvolveData>& EvolvesData() const { return evolvesData; }
    // What the evolve answers read.
    const std::vector<SkillEvolveData>& EvolveRows() const { return evolvesData; }
    std::size_t LevelRowCount() const { return levelsData.size(); }

    // The row of a level; outside the rows logs "Data Skill {0} Level {1} Not Yet" and answers an
    // empty row (all numbers 0, no properties) that belongs to no table.
    const SkillLevelData& GetLevelData(int level) const;
    const SkillEvolveData* GetEvolve(EnumDefine::IDRank rank) const;

    float GetPowerLevel(int level) const override;
    int GetCoinUpgradeLevel(int level) const override;
    StatsesDefine GetStatsesLevel(int level) const override;
    // Golden_Skill_Talent_Debris for a talent, Golden_Skill_Active_Debris otherwise.
    EnumDefine::IDItem IdItemSupport() const override;

    // The number of level rows (a count: an upgrade is allowed while the next level is below it).
    int MaxLevel() const { return static_cast<int>(levelsData.size()); }

    EnumDefine::SkillType typeSkill = EnumDefine::SkillType::Talent;
    EnumDefine::TypeActive typeActive = EnumDefine::TypeActive::Ship;
    std::vector<SkillLevelData> levelsData;
    std::vector<SkillEvolveData> evolvesData;
    EnumDefine::IDItem itemDir = EnumDefine::IDItem::Coin;
    std::string idSheets;
    std::string nameSheet;
};
ZX_RECORD_FIELDS(SkillDataBase, id, type, rank, level, amount, displayName, displayDescription, iconsData, typeSkill,
                 typeActive, levelsData, evolvesData, itemDir, idSheets, nameSheet)

}  // namespace game
