/*
 * Answers per-level questions about a ship or drone from its Levels rows, using the level as the
 * row index. Power, coin price and stats all go through GetLevelData, so a level without a row is
 * logged there and the caller gets zero or default stats.
 */
#include "game/data/ships/ShipDataBase.h"

#include "engine/log/Log.h"

namespace game {

using IDRank = EnumDefine::IDRank;

const ShipLevelData* ShipDataBase::GetLevelData(int level) const {
    // With 10 rows, levels 0 to 9 are valid; the sign is tested before the cast, which would turn
    // -1 into a huge index.
    if (level >= 0 && static_cast<std::size_t>(level) < Levels.size()) return &Levels[static_cast<std::size_t>(level)];
    engine::Log::Error("[ShipData] {} has no level {} ({} level rows)", EnumNames::Text(id), level, Levels.size());
    return nullptr;
}

const ShipEvolveData* ShipDataBase::GetDrebrisEvolve(IDRank rank) const { return EvolveRow(rank); }

float ShipDataBase::GetPowerLevel(int level) const {
    const ShipLevelData* row = GetLevelData(level);
    return row != nullptr ? row->statses.GetValue(EnumDefine::IDStats::Power) : 0.0f;
}

int ShipDataBase::GetCoinUpgradeLevel(int level) const {
    const ShipLevelData* row = GetLevelData(level);
    return row != nullptr ? row->coinPrice.amount : 0;
}

StatsesDefine ShipDataBase::GetStatsesLevel(int level) const {
    const ShipLevelData* row = GetLevelData(level);
    return row != nullptr ? row->statses : StatsesDefine{};
}

EnumDefine::IDItem ShipDataBase::IdItemSupport() const {
    return shipType == EnumDefine::ShipType::Drone ? EnumDefine::IDItem::Golden_Drone_Debris
                                                   : EnumDefine::IDItem::Golden_Ship_Debris;
}

}  // namespace game
