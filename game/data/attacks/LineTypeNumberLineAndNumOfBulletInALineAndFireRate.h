#pragma once
// A boss fire-pattern parameter record (authored; the running game does not read it). Its fields
// follow those of its bases.
#include "game/data/attacks/FireRate.h"

namespace game {

struct LineTypeNumberLineAndNumOfBulletInALineAndFireRate : FireRate {
    int NumOfLine = 0;
    int NumOfBulletInALine = 0;
};
ZX_RECORD_FIELDS(LineTypeNumberLineAndNumOfBulletInALineAndFireRate, SpeedOfBullet, FireOfRate, NumOfLine, NumOfBulletInALine)

}  // namespace game
