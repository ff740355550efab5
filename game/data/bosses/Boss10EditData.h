#pragma once
// The parameter record of boss 10 (authored; the running game does not read it).
#include "game/data/bosses/BossBattleEditDataBase.h"
#include "game/data/attacks/LineTypeNumberLineAndNumOfBulletInALineAndFireRateBoss10.h"
#include "game/data/attacks/NumOfBulletAndFireRate.h"
#include "game/data/attacks/TimeFireAllowAndReverseClockAndFireRate.h"

namespace game {

struct Boss10EditData : BossBattleEditDataBase {
    NumOfBulletAndFireRate Type1;
    LineTypeNumberLineAndNumOfBulletInALineAndFireRateBoss10 Type2;
    TimeFireAllowAndReverseClockAndFireRate Type3;
};
ZX_RECORD_FIELDS(Boss10EditData, Key, NameBoss, FireRate, DecsRateShoot, IncsHealthPoint, Type1, Type2, Type3)

}  // namespace game
