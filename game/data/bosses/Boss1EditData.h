#pragma once
// The parameter record of boss 1 (authored; the running game does not read it).
#include "game/data/bosses/BossBattleEditDataBase.h"
#include "game/data/attacks/FireRate.h"
#include "game/data/attacks/NumOfBulletAndFireRate.h"

namespace game {

struct Boss1EditData : BossBattleEditDataBase {
    NumOfBulletAndFireRate Type1;
    game::FireRate Type2;  // the pattern record, not the base field
};
ZX_RECORD_FIELDS(Boss1EditData, Key, NameBoss, FireRate, DecsRateShoot, IncsHealthPoint, Type1, Type2)

}  // namespace game
