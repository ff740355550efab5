#pragma once
// The parameter record of boss 11 (authored; the running game does not read it).
#include "game/data/bosses/BossBattleEditDataBase.h"
#include "game/data/attacks/NumOfBulletAndFireRate.h"

namespace game {

struct Boss11EditData : BossBattleEditDataBase {
    NumOfBulletAndFireRate Type1;
};
ZX_RECORD_FIELDS(Boss11EditData, Key, NameBoss, FireRate, DecsRateShoot, IncsHealthPoint, Type1)

}  // namespace game
