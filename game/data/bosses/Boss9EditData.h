#pragma once
// The parameter record of boss 9 (authored; the running game does not read it).
#include "game/data/bosses/BossBattleEditDataBase.h"
#include "game/data/attacks/LineTypeNumberLineAndNumOfBulletInALineAndFireRate.h"
#include "game/data/attacks/TimeFireAndFireRate.h"

namespace game {

struct Boss9EditData : BossBattleEditDataBase {
    TimeFireAndFireRate Type1;
    LineTypeNumberLineAndNumOfBulletInALineAndFireRate Type2;
    LineTypeNumberLineAndNumOfBulletInALineAndFireRate Type3;
};
ZX_RECORD_FIELDS(Boss9EditData, Key, NameBoss, FireRate, DecsRateShoot, IncsHealthPoint, Type1, Type2, Type3)

}  // namespace game
