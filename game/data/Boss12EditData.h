#pragma once
// The parameter record of boss 12 (authored; the running game does not read it).
#include "game/data/BossBattleEditDataBase.h"
#include "game/data/NumOfBulletAndFireRate.h"
#include "game/data/SpeedBullet.h"
#include "game/data/TimeLife.h"

namespace game {

struct Boss12EditData : BossBattleEditDataBase {
    NumOfBulletAndFireRate Type1;
    TimeLife Type2;
    NumOfBulletAndFireRate Type3;
    SpeedBullet Type4;
};
ZX_RECORD_FIELDS(Boss12EditData, Key, NameBoss, FireRate, DecsRateShoot, IncsHealthPoint, Type1, Type2, Type3, Type4)

}  // namespace game
