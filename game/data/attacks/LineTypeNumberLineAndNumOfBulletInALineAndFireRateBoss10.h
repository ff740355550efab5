#pragma once
// A boss fire-pattern parameter record (authored; the running game does not read it). Its fields
// follow those of its bases.
#include "game/data/attacks/FireRate.h"

namespace game {

struct LineTypeNumberLineAndNumOfBulletInALineAndFireRateBoss10 : FireRate {
    int NumOfLine = 0;
    int NumOfBulletInALine = 0;
    float AngleFire = 0.0f;
    float BulletTight = 0.0f;
};
ZX_RECORD_FIELDS(LineTypeNumberLineAndNumOfBulletInALineAndFireRateBoss10, SpeedOfBullet, FireOfRate, NumOfLine, NumOfBulletInALine, AngleFire, BulletTight)

}  // namespace game
