#pragma once
// One cell of a wave's formation grid: which enemy stands there and its HP factor (multiplied
// by the mode's HP factor). EnemyId -1 is an empty cell; otherwise it is the enemy template
// number less one (value v spawns "Prefabs/Enemies/Enemy{v+1}") and the enemy's row in the
// enemy table. PathId is authored but not read.
#include "engine/json/JsonRecord.h"

namespace game {

struct EnemyWaveData {
    static constexpr int kNoEnemy = -1;

    bool HasEnemy() const { return EnemyId != kNoEnemy; }

    int EnemyId = kNoEnemy;
    int PathId = 0;
    float HP = 1.0f;
};
ZX_RECORD_FIELDS(EnemyWaveData, EnemyId, PathId, HP)

}  // namespace game
