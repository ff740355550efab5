#pragma once
// One evolve row of a skill: the levels its rank adds to the cap and the prices of the step into
// that rank, as for ships.
#include "engine/json/JsonRecord.h"
#include "game/data/economy/PriceData.h"

namespace game {

struct SkillEvolveData {
    SkillEvolveData() = default;
    // Prices of gemPrice gems and debrisPrice of the skill's debris item.
    SkillEvolveData(EnumDefine::IDRank rank, int increaseLevel, int gemPrice, int debrisPrice, EnumDefine::IDItem itemDir)
        : rank(rank),
          increaseLevel(increaseLevel),
          gemPrice(EnumDefine::IDItem::Gem, gemPrice),
          debrisPrice(itemDir, debrisPrice) {}

    EnumDefine::IDRank Rank() const { return rank; }
    int IncreaseLevel() const { return increaseLevel; }
    const PriceData& GemPrice() const { return gemPrice; }
    const PriceData& DebrisPrice() const { return debrisPrice; }

    EnumDefine::IDRank rank = EnumDefine::IDRank::D;
    int increaseLevel = 0;
    PriceData gemPrice{EnumDefine::IDItem::Gem, 0};
    PriceData debrisPrice;
};
ZX_RECORD_FIELDS(SkillEvolveData, rank, increaseLevel, gemPrice, debrisPrice)

}  // namespace game
