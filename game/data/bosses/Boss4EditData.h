#pragma once
// The parameter record of boss 4 (authored; the running game does not read it).
#include "game/data/bosses/BossBattleEditDataBase.h"
#include "game/data/attacks/LineTypeNumberLineAndNumOfBulletInALineAndFireRate.h"
#include "game/data/attacks/TimeFireAndFireRate.h"
#include "game/data/attacks/TimeLifeAndFireRate.h"

namespace game {

struct Boss4EditData : BossBattleEditDataBase {
    TimeFireAndFireRate Type1;
    LineTypeNumberLineAndNumOfBulletInALineAndFireRate Type2;
    TimeLifeAndFireRate Type3;
};
ZX_RECORD_FIELDS(Boss4EditData, Key, NameBoss, FireRate, DecsRateShoot, IncsHealthPoint, Type1, Type2, Type3)

}  // namespace game
