#pragma once
// A boss fire-pattern parameter record (authored; the running game does not read it). Its fields
// follow those of its bases.
#include "game/data/attacks/TimeFireAndFireRate.h"

namespace game {

struct LineTypeNumberLineAndNumOfBulletInALineAndFireRateAndTimeFire : TimeFireAndFireRate {
    int NumOfLine = 0;
    int NumOfBulletInALine = 0;
};
ZX_RECORD_FIELDS(LineTypeNumberLineAndNumOfBulletInALineAndFireRateAndTimeFire, SpeedOfBullet, FireOfRate, TimeOfFire, NumOfLine, NumOfBulletInALine)

}  // namespace game
