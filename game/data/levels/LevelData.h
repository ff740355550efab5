#pragma once
// One level: its waves in play order and the numbers the level table authors beside them.
// Campaign level n (0-based, as the campaign map selects it) is the record with id n + 1; the
// record with id 0 is the first-battle tutorial level. FuelCost, CoinReward, ReFightCoinReward,
// EvolveShipId and EvolveDroneId are authored but not read (energy comes from the mode table,
// rewards from the level reward table).
#include "engine/json/JsonRecord.h"
#include "game/data/levels/WaveData.h"

#include <vector>

namespace game {

struct LevelData {
    int ID() const { return id; }
    void SetID(int value) { id = value; }

    // The ship (isShip) or drone pieces the level gives when the two level numbers are equal.
    int GetPartNum(int curLvlIndex, int curLvl, bool isShip) const { return GetPartNum(curLvlIndex == curLvl, isShip); }
    int GetPartNum(bool isSameLvl, bool isShip) const {
        if (!isSameLvl) return 0;
        return isShip ? EvolveShipNum : EvolveDroneNum;
    }

    int id = -1;
    int FuelCost = 2;
    int CoinReward = 1000;
    int ReFightCoinReward = 1000;
    int CombatPower = 1000;
    int EvolveShipNum = 0;
    int EvolveShipId = 0;
    int EvolveDroneNum = 0;
    int EvolveDroneId = 0;
    std::vector<WaveData> Waves;
};
ZX_RECORD_FIELDS(LevelData, id, FuelCost, CoinReward, ReFightCoinReward, CombatPower, EvolveShipNum, EvolveShipId,
                 EvolveDroneNum, EvolveDroneId, Waves)

}  // namespace game
