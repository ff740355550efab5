#pragma once
// A boss fire-pattern parameter record (authored; the running game does not read it). Its fields
// follow those of its bases.
#include "game/data/attacks/SpeedBullet.h"

namespace game {

struct NumberOfBullet : SpeedBullet {
    int NumOfBullet = 0;
};
ZX_RECORD_FIELDS(NumberOfBullet, SpeedOfBullet, NumOfBullet)

}  // namespace game
