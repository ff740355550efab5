#pragma once
// One evolve row of a ship or drone: the levels its rank adds to the cap and the gem and debris
// prices of the step into that rank.
#include "engine/json/JsonRecord.h"
#include "game/data/economy/PriceData.h"

namespace game {

struct ShipEvolveData {
    EnumDefine::IDRank Rank() const { return rank; }
    int IncreaseLevel() const { return increaseLevel; }
    const PriceData& GemPrice() const { return gemPrice; }
    const PriceData& DebrisPrice() const { return debrisPrice; }

    EnumDefine::IDRank rank = EnumDefine::IDRank::D;
    int increaseLevel = 0;
    PriceData gemPrice{EnumDefine::IDItem::Gem, 0};
    PriceData debrisPrice{EnumDefine::IDItem::Ship_Debris_01, 1};
};
ZX_RECORD_FIELDS(ShipEvolveData, rank, increaseLevel, gemPrice, debrisPrice)

}  // namespace game
