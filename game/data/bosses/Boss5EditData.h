#pragma once
// The parameter record of boss 5 (authored; the running game does not read it).
#include "game/data/bosses/BossBattleEditDataBase.h"
#include "game/data/attacks/LineTypeNumberLineAndNumOfBulletInALine.h"
#include "game/data/attacks/LineTypeNumberLineAndNumOfBulletInALineAndFireRate.h"

namespace game {

struct Boss5EditData : BossBattleEditDataBase {
    LineTypeNumberLineAndNumOfBulletInALineAndFireRate Type1;
    LineTypeNumberLineAndNumOfBulletInALineAndFireRate Type2;
    LineTypeNumberLineAndNumOfBulletInALine Type3;
};
ZX_RECORD_FIELDS(Boss5EditData, Key, NameBoss, FireRate, DecsRateShoot, IncsHealthPoint, Type1, Type2, Type3)

}  // namespace game
