#pragma once
// A boss fire-pattern parameter record (authored; the running game does not read it). Its fields
// follow those of its bases.
#include "game/data/attacks/SpeedBullet.h"

namespace game {

struct LineTypeNumberLineAndNumOfBulletInALine : SpeedBullet {
    int NumOfLine = 0;
    int NumOfBulletInALine = 0;
};
ZX_RECORD_FIELDS(LineTypeNumberLineAndNumOfBulletInALine, SpeedOfBullet, NumOfLine, NumOfBulletInALine)

}  // namespace game
