#pragma once
// A boss fire-pattern parameter record (authored; the running game does not read it). Its fields
// follow those of its bases.
#include "game/data/attacks/FireRate.h"

namespace game {

struct NumOfLineTimeFireAndFireRate : FireRate {
    int NumOfLine = 0;
    float TimeOfFire = 0.0f;
};
ZX_RECORD_FIELDS(NumOfLineTimeFireAndFireRate, SpeedOfBullet, FireOfRate, NumOfLine, TimeOfFire)

}  // namespace game
