#pragma once
// One evolve row of a skill: the levels its rank adds to the cap and the prices of the step into
// that rank, as for ships.
#include "game/data/ships/EvolveStepData.h"

namespace game {

struct SkillEvolveData : EvolveStepData {
    SkillEvolveData() = default;
    // Prices of gemPrice gems and debrisPrice of the skill's debris item.
    SkillEvolveData(EnumDefine::IDRank rank, int increaseLevel, int gemPrice, int debrisPrice, EnumDefine::IDItem itemDir) {
        this->rank = rank;
        this->increaseLevel = increaseLevel;
        this->gemPrice = PriceData(EnumDefine::IDItem::Gem, gemPrice);
        this->debrisPrice = PriceData(itemDir, debrisPrice);
    }
};
ZX_RECORD_FIELDS(SkillEvolveData, rank, increaseLevel, gemPrice, debrisPrice)

}  // namespace game
