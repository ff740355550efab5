#pragma once
// A boss fire-pattern parameter record (authored; the running game does not read it). Its fields
// follow those of its bases.
#include "game/data/attacks/FireRate.h"

namespace game {

struct NumOfBulletAndFireRate : FireRate {
    int NumOfBullet = 0;
};
ZX_RECORD_FIELDS(NumOfBulletAndFireRate, SpeedOfBullet, FireOfRate, NumOfBullet)

}  // namespace game
