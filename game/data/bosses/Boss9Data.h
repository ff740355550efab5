#pragma once
// The parameter record of boss 9 (authored; the running game does not read it).
#include "game/data/bosses/BossDataBase.h"
#include "game/data/attacks/LineTypeNumberLineAndNumOfBulletInALineAndFireRate.h"
#include "game/data/attacks/TimeFireAndFireRate.h"

namespace game {

struct Boss9Data : BossDataBase {
    TimeFireAndFireRate Type1;
    LineTypeNumberLineAndNumOfBulletInALineAndFireRate Type2;
    LineTypeNumberLineAndNumOfBulletInALineAndFireRate Type3;
};
ZX_RECORD_FIELDS(Boss9Data, Key, NameBoss, FireRate, Type1, Type2, Type3)

}  // namespace game
