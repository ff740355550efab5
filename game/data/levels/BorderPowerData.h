#pragma once
// The battle overlay's power frames, one per ship ("Database/BorderPowerData").
#include "engine/json/JsonRecord.h"
#include "game/data/ships/PowerShip.h"

#include <vector>

namespace game {

struct BorderPowerData {
    // The frame of a ship, or nullptr (no log).
    const PowerShip* GetPowerShipByID(EnumDefine::IDItem id) const {
        for (const PowerShip& ship : PowerShips)
            if (ship.id == id) return &ship;
        return nullptr;
    }

    std::vector<PowerShip> PowerShips;
};
ZX_RECORD_FIELDS(BorderPowerData, PowerShips)

}  // namespace game
