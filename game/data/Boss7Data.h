#pragma once
// The parameter record of boss 7 (authored; the running game does not read it).
#include "game/data/BossDataBase.h"
#include "game/data/LineTypeNumberLineAndNumOfBulletInALineAndFireRateAndTimeFire.h"
#include "game/data/NumOfBulletAndFireRate.h"
#include "game/data/NumberOfBullet.h"
#include "game/data/TimeFireAndFireRate.h"

namespace game {

struct Boss7Data : BossDataBase {
    NumOfBulletAndFireRate Type1;
    NumberOfBullet Type2;
    TimeFireAndFireRate Type3;
    LineTypeNumberLineAndNumOfBulletInALineAndFireRateAndTimeFire Type4;
};
ZX_RECORD_FIELDS(Boss7Data, Key, NameBoss, FireRate, Type1, Type2, Type3, Type4)

}  // namespace game
