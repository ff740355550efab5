#pragma once
// The base of the per-boss "edit" parameter records used to tune boss battles (authored; the
// running game does not read them).
#include "engine/json/JsonRecord.h"

#include <string>

namespace game {

struct BossBattleEditDataBase {
    int Key = 0;
    std::string NameBoss;
    float FireRate = 0.0f;
    float DecsRateShoot = 0.0f;
    float IncsHealthPoint = 0.0f;
};
ZX_RECORD_FIELDS(BossBattleEditDataBase, Key, NameBoss, FireRate, DecsRateShoot, IncsHealthPoint)

}  // namespace game
