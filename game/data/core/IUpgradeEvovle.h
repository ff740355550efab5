#pragma once
// What the hangar asks of every item the player upgrades (coins, level by level) and evolves
// (gems and debris, rank by rank): ships, drones and skills.
//
// Level lookups are positional (level n is row n). Outside the level rows the power and the
// coin price are 0 and the stats empty, after one error line. An evolve price for a rank
// without an evolve row answers nothing.
#include "game/data/core/EnumDefine.h"
#include "game/data/economy/PriceData.h"
#include "game/data/ships/StatsesDefine.h"

#include <optional>

namespace game {

class IUpgradeEvovle {
public:
    virtual ~IUpgradeEvovle() = default;

    virtual float GetPowerLevel(int level) const = 0;
    virtual int GetCoinUpgradeLevel(int level) const = 0;
    virtual StatsesDefine GetStatsesLevel(int level) const = 0;
    // The level cap of a rank: the levels that the evolve rows of that rank and below add, never
    // more than the item's level rows. An upgrade is allowed while the next level stays below it.
    virtual int MaxLevelInRank(EnumDefine::IDRank rank) const = 0;
    // The prices of the step into `rank` (the row of the starting rank is the gem purchase price).
    virtual std::optional<PriceData> GetGemPriceEvolve(EnumDefine::IDRank rank) const = 0;
    virtual std::optional<PriceData> GetDebrisPriceEvolve(EnumDefine::IDRank rank) const = 0;
    // The golden wildcard debris that may make up for missing debris when evolving.
    virtual EnumDefine::IDItem IdItemSupport() const = 0;

protected:
    IUpgradeEvovle() = default;
    IUpgradeEvovle(const IUpgradeEvovle&) = default;
    IUpgradeEvovle& operator=(const IUpgradeEvovle&) = default;
};

}  // namespace game
