#pragma once
// The hangar's lists build their cells as every home list does (HomeCells), and find a squad's
// saved record:
//
//     auto* row = HangarSpawn::Cell<AirportItem>(world(), itemPrefab_, content, "AirportPanel");
#include "game/data/ships/DesignPositionShipDatastageSave.h"
#include "game/data/items/ItemsDatastageSave.h"
#include "game/home/HomeCells.h"

namespace game::HangarSpawn {

using HomeCells::Cell;
using HomeCells::Live;

// The saved record of squad `id`, or nullptr when the save holds none.
inline DesignPositionShopDataSave* SquadRecord(ItemsDatastageSave& save, int id) {
    auto entry = save.DPSDatastage().GetItemData(id);
    return entry.IsStored() ? entry.Get() : nullptr;
}

}  // namespace game::HangarSpawn
