#pragma once
// The parameter record of boss 3 (authored; the running game does not read it).
#include "game/data/bosses/BossBattleEditDataBase.h"
#include "game/data/attacks/CircleTypeNumberCircleAndNumOfBulletInACircleAndFireRate.h"
#include "game/data/attacks/NumOfBulletAndFireRate.h"

namespace game {

struct Boss3EditData : BossBattleEditDataBase {
    NumOfBulletAndFireRate Type1;
    CircleTypeNumberCircleAndNumOfBulletInACircleAndFireRate Type2;
    NumOfBulletAndFireRate Type3;
};
ZX_RECORD_FIELDS(Boss3EditData, Key, NameBoss, FireRate, DecsRateShoot, IncsHealthPoint, Type1, Type2, Type3)

}  // namespace game
