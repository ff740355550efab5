#pragma once
// The record of a ship or a drone in the item catalogue: its level rows (row n = level n) and
// its evolve rows (one per rank). shipPreview and skeletonDataAsset name the preview template and
// the animation data; BuyDescription is authored. None of the three is read by the game.
//
//     const auto* ship = root.GetItemData<ShipDataBase>(IDItem::Ship_01);
//     int cap = ship->MaxLevelInRank(IDRank::B);           // never more than the level rows
//     int cost = ship->GetCoinUpgradeLevel(level + 1);
//     if (auto gems = ship->GetGemPriceEvolve(IDRank::A)) ...
#include "game/data/ships/ShipEvolveData.h"
#include "game/data/ships/ShipLevelData.h"
#include "game/data/ships/UpgradeEvovleDataBase.h"

#include <string>
#include <vector>

namespace game {

class ShipDataBase : public EvolvingDataBase<ShipDataBase, ShipEvolveData> {
public:
    static constexpr std::size_t kDefaultLevels = 20;

    ShipDataBase() : Levels(kDefaultLevels) {}

    EnumDefine::ShipType ShipType() const { return shipType; }

    // The row of a level, or nullptr after an error line when the level is outside the rows.
    const ShipLevelData* GetLevelData(int level) const;
    // The evolve row of exactly that rank, or nullptr.
    const ShipEvolveData* GetDrebrisEvolve(EnumDefine::IDRank rank) const;

    float GetPowerLevel(int level) const override;
    int GetCoinUpgradeLevel(int level) const override;
    StatsesDefine GetStatsesLevel(int level) const override;
    // Golden_Drone_Debris for a drone, Golden_Ship_Debris otherwise.
    EnumDefine::IDItem IdItemSupport() const override;

    int TotalLevel() const { return static_cast<int>(Levels.size()); }
    // What the evolve answers read.
    const std::vector<ShipEvolveData>& EvolveRows() const { return EvolveDatas; }
    std::size_t LevelRowCount() const { return Levels.size(); }
    int MaxLevel() const { return TotalLevel() - 1; }

    EnumDefine::ShipType shipType = EnumDefine::ShipType::Ship;
    std::string BuyDescription;
    std::string shipPreview;        // template path
    std::string skeletonDataAsset;  // skeleton path
    std::vector<ShipLevelData> Levels;
    std::vector<ShipEvolveData> EvolveDatas;
};
ZX_RECORD_FIELDS(ShipDataBase, id, type, rank, level, amount, displayName, displayDescription, iconsData, shipType,
                 BuyDescription, shipPreview, skeletonDataAsset, Levels, EvolveDatas)

}  // namespace game
