#pragma once
// The parameter record of boss 6 (authored; the running game does not read it).
#include "game/data/bosses/BossDataBase.h"
#include "game/data/attacks/NumOfLineTimeFireAndFireRate.h"
#include "game/data/attacks/TimeFireAndFireRate.h"

namespace game {

struct Boss6Data : BossDataBase {
    TimeFireAndFireRate Type1;
    NumOfLineTimeFireAndFireRate Type2;
    TimeFireAndFireRate Type3;
};
ZX_RECORD_FIELDS(Boss6Data, Key, NameBoss, FireRate, Type1, Type2, Type3)

}  // namespace game
