#pragma once
// The parameter record of boss 10 (authored; the running game does not read it).
#include "game/data/bosses/BossDataBase.h"
#include "game/data/attacks/LineTypeNumberLineAndNumOfBulletInALineAndFireRateBoss10.h"
#include "game/data/attacks/NumOfBulletAndFireRate.h"
#include "game/data/attacks/TimeFireAllowAndReverseClockAndFireRate.h"

namespace game {

struct Boss10Data : BossDataBase {
    NumOfBulletAndFireRate Type1;
    LineTypeNumberLineAndNumOfBulletInALineAndFireRateBoss10 Type2;
    TimeFireAllowAndReverseClockAndFireRate Type3;
};
ZX_RECORD_FIELDS(Boss10Data, Key, NameBoss, FireRate, Type1, Type2, Type3)

}  // namespace game
