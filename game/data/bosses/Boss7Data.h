#pragma once
// The parameter record of boss 7 (authored; the running game does not read it).
#include "game/data/bosses/BossDataBase.h"
#include "game/data/attacks/LineTypeNumberLineAndNumOfBulletInALineAndFireRateAndTimeFire.h"
#include "game/data/attacks/NumOfBulletAndFireRate.h"
#include "game/data/attacks/NumberOfBullet.h"
#include "game/data/attacks/TimeFireAndFireRate.h"

namespace game {

struct Boss7Data : BossDataBase {
    NumOfBulletAndFireRate Type1;
    NumberOfBullet Type2;
    TimeFireAndFireRate Type3;
    LineTypeNumberLineAndNumOfBulletInALineAndFireRateAndTimeFire Type4;
};
ZX_RECORD_FIELDS(Boss7Data, Key, NameBoss, FireRate, Type1, Type2, Type3, Type4)

}  // namespace game
