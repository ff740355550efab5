#pragma once
// One row of a wave's formation grid: its cells by column.
#include "engine/json/JsonRecord.h"
#include "game/data/levels/EnemyWaveData.h"

#include <vector>

namespace game {

struct EnemyRowData {
    std::vector<EnemyWaveData> Rows;
};
ZX_RECORD_FIELDS(EnemyRowData, Rows)

}  // namespace game
