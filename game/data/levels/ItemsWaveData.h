#pragma once
// A wave's item list (authored, not read).
#include "engine/json/JsonRecord.h"
#include "game/data/levels/ItemWaveData.h"

#include <vector>

namespace game {

struct ItemsWaveData {
    std::vector<ItemWaveData> List;
    int NumEnemiesCanHaveItem = 0;
};
ZX_RECORD_FIELDS(ItemsWaveData, List, NumEnemiesCanHaveItem)

}  // namespace game
