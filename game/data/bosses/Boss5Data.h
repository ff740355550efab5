#pragma once
// The parameter record of boss 5 (authored; the running game does not read it).
#include "game/data/bosses/BossDataBase.h"
#include "game/data/attacks/LineTypeNumberLineAndNumOfBulletInALine.h"
#include "game/data/attacks/LineTypeNumberLineAndNumOfBulletInALineAndFireRate.h"

namespace game {

struct Boss5Data : BossDataBase {
    LineTypeNumberLineAndNumOfBulletInALineAndFireRate Type1;
    LineTypeNumberLineAndNumOfBulletInALineAndFireRate Type2;
    LineTypeNumberLineAndNumOfBulletInALine Type3;
};
ZX_RECORD_FIELDS(Boss5Data, Key, NameBoss, FireRate, Type1, Type2, Type3)

}  // namespace game
