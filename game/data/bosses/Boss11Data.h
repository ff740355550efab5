#pragma once
// The parameter record of boss 11 (authored; the running game does not read it).
#include "game/data/bosses/BossDataBase.h"
#include "game/data/attacks/NumOfBulletAndFireRate.h"

namespace game {

struct Boss11Data : BossDataBase {
    NumOfBulletAndFireRate Type1;
};
ZX_RECORD_FIELDS(Boss11Data, Key, NameBoss, FireRate, Type1)

}  // namespace game
