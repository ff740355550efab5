#pragma once
// A boss fire-pattern parameter record (authored; the running game does not read it). Its fields
// follow those of its bases.
#include "game/data/attacks/FireRate.h"

namespace game {

struct TimeLifeAndFireRate : FireRate {
    float TimeOfLife = 0.0f;
};
ZX_RECORD_FIELDS(TimeLifeAndFireRate, SpeedOfBullet, FireOfRate, TimeOfLife)

}  // namespace game
