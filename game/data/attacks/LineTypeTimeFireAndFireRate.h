#pragma once
// A boss fire-pattern parameter record (authored; the running game does not read it). Its fields
// follow those of its bases.
#include "game/data/attacks/SpeedBullet.h"

namespace game {

struct LineTypeTimeFireAndFireRate : SpeedBullet {
    int NumOfLine = 0;
    float TimeOfFire = 0.0f;
};
ZX_RECORD_FIELDS(LineTypeTimeFireAndFireRate, SpeedOfBullet, NumOfLine, TimeOfFire)

}  // namespace game
