#pragma once
// One level row of a ship or drone: the coins that buy the level and the stats at it (Power,
// Damage, Firerate, Speedbullet).
#include "engine/json/JsonRecord.h"
#include "game/data/economy/PriceData.h"
#include "game/data/ships/StatsesDefine.h"

namespace game {

struct ShipLevelData {
    const game::PriceData& PriceData() const { return coinPrice; }
    const StatsesDefine& Statses() const { return statses; }

    game::PriceData coinPrice{EnumDefine::IDItem::Coin, 1};
    StatsesDefine statses;
};
ZX_RECORD_FIELDS(ShipLevelData, coinPrice, statses)

}  // namespace game
