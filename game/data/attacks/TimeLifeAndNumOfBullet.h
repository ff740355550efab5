#pragma once
// A boss fire-pattern parameter record (authored; the running game does not read it). Its fields
// follow those of its bases.
#include "game/data/attacks/NumberOfBullet.h"

namespace game {

struct TimeLifeAndNumOfBullet : NumberOfBullet {
    float TimeOfLife = 0.0f;
};
ZX_RECORD_FIELDS(TimeLifeAndNumOfBullet, SpeedOfBullet, NumOfBullet, TimeOfLife)

}  // namespace game
