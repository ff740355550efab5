#pragma once
// The parameter record of boss 4 (authored; the running game does not read it).
#include "game/data/bosses/BossDataBase.h"
#include "game/data/attacks/LineTypeNumberLineAndNumOfBulletInALineAndFireRate.h"
#include "game/data/attacks/TimeFireAndFireRate.h"
#include "game/data/attacks/TimeLifeAndFireRate.h"

namespace game {

struct Boss4Data : BossDataBase {
    TimeFireAndFireRate Type1;
    LineTypeNumberLineAndNumOfBulletInALineAndFireRate Type2;
    TimeLifeAndFireRate Type3;
};
ZX_RECORD_FIELDS(Boss4Data, Key, NameBoss, FireRate, Type1, Type2, Type3)

}  // namespace game
