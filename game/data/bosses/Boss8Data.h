#pragma once
// The parameter record of boss 8 (authored; the running game does not read it).
#include "game/data/bosses/BossDataBase.h"
#include "game/data/attacks/LineTypeNumberLineAndNumOfBulletInALine.h"
#include "game/data/attacks/TimeFireAndFireRate.h"

namespace game {

struct Boss8Data : BossDataBase {
    TimeFireAndFireRate Type1;
    LineTypeNumberLineAndNumOfBulletInALine Type2;
    TimeFireAndFireRate Type3;
};
ZX_RECORD_FIELDS(Boss8Data, Key, NameBoss, FireRate, Type1, Type2, Type3)

}  // namespace game
