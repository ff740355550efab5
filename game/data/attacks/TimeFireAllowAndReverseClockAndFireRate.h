#pragma once
// A boss fire-pattern parameter record (authored; the running game does not read it). Its fields
// follow those of its bases.
#include "game/data/attacks/FireRate.h"

namespace game {

struct TimeFireAllowAndReverseClockAndFireRate : FireRate {
    float TimeOfFireAllow = 0.0f;
    float TimeOfFireReverse = 0.0f;
};
ZX_RECORD_FIELDS(TimeFireAllowAndReverseClockAndFireRate, SpeedOfBullet, FireOfRate, TimeOfFireAllow, TimeOfFireReverse)

}  // namespace game
