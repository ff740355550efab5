#pragma once
// One evolve row of a ship or drone: the levels its rank adds to the cap and the gem and debris
// prices of the step into that rank (one ship debris unless the row says otherwise).
#include "game/data/ships/EvolveStepData.h"

namespace game {

struct ShipEvolveData : EvolveStepData {
    ShipEvolveData() { debrisPrice = PriceData(EnumDefine::IDItem::Ship_Debris_01, 1); }
};
ZX_RECORD_FIELDS(ShipEvolveData, rank, increaseLevel, gemPrice, debrisPrice)

}  // namespace game
