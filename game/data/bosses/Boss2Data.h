#pragma once
// The parameter record of boss 2 (authored; the running game does not read it).
#include "game/data/bosses/BossDataBase.h"
#include "game/data/attacks/TimeFireAndFireRate.h"

namespace game {

struct Boss2Data : BossDataBase {
    TimeFireAndFireRate Type1;
    float Type2TimeLifeLazer = 0.0f;
    float Type3TimeLifeLazer = 0.0f;
};
ZX_RECORD_FIELDS(Boss2Data, Key, NameBoss, FireRate, Type1, Type2TimeLifeLazer, Type3TimeLifeLazer)

}  // namespace game
