#pragma once
// The parameter record of boss 12 (authored; the running game does not read it).
#include "game/data/bosses/BossDataBase.h"
#include "game/data/attacks/NumOfBulletAndFireRate.h"
#include "game/data/attacks/SpeedBullet.h"
#include "game/data/attacks/TimeLife.h"

namespace game {

struct Boss12Data : BossDataBase {
    NumOfBulletAndFireRate Type1;
    TimeLife Type2;
    NumOfBulletAndFireRate Type3;
    SpeedBullet Type4;
};
ZX_RECORD_FIELDS(Boss12Data, Key, NameBoss, FireRate, Type1, Type2, Type3, Type4)

}  // namespace game
