#pragma once
// A boss fire-pattern parameter record (authored; the running game does not read it). Its fields
// follow those of its bases.
#include "game/data/attacks/FireRate.h"

namespace game {

struct CircleTypeNumberCircleAndNumOfBulletInACircleAndFireRate : FireRate {
    int NumOfCircle = 0;
    int NumOfBulletInACircle = 0;
};
ZX_RECORD_FIELDS(CircleTypeNumberCircleAndNumOfBulletInACircleAndFireRate, SpeedOfBullet, FireOfRate, NumOfCircle, NumOfBulletInACircle)

}  // namespace game
