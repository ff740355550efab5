#pragma once
// A boss fire-pattern parameter record (authored; the running game does not read it). Its fields
// follow those of its bases.
#include "game/data/attacks/SpeedBullet.h"

namespace game {

struct TimeLife : SpeedBullet {
    float TimeOfLife = 0.0f;
};
ZX_RECORD_FIELDS(TimeLife, SpeedOfBullet, TimeOfLife)

}  // namespace game
