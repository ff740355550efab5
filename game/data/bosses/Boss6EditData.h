#pragma once
// The parameter record of boss 6 (authored; the running game does not read it).
#include "game/data/bosses/BossBattleEditDataBase.h"
#include "game/data/attacks/NumOfLineTimeFireAndFireRate.h"
#include "game/data/attacks/TimeFireAndFireRate.h"

namespace game {

struct Boss6EditData : BossBattleEditDataBase {
    TimeFireAndFireRate Type1;
    NumOfLineTimeFireAndFireRate Type2;
    TimeFireAndFireRate Type3;
};
ZX_RECORD_FIELDS(Boss6EditData, Key, NameBoss, FireRate, DecsRateShoot, IncsHealthPoint, Type1, Type2, Type3)

}  // namespace game
