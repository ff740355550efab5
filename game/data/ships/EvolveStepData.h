#pragma once
// What an evolve row holds for anything that evolves by rank (ships, drones, skills): the rank,
// the levels it adds to the cap and the gem and debris prices of the step into it. Each kind
// keeps its own row record on top of it, with its own debris default.
#include "engine/json/JsonRecord.h"
#include "game/data/economy/PriceData.h"

namespace game {

struct EvolveStepData {
    EnumDefine::IDRank Rank() const { return rank; }
    int IncreaseLevel() const { return increaseLevel; }
    const PriceData& GemPrice() const { return gemPrice; }
    const PriceData& DebrisPrice() const { return debrisPrice; }

    EnumDefine::IDRank rank = EnumDefine::IDRank::D;
    int increaseLevel = 0;
    PriceData gemPrice{EnumDefine::IDItem::Gem, 0};
    PriceData debrisPrice;
};

}  // namespace game
