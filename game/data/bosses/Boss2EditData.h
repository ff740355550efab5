#pragma once
// The parameter record of boss 2 (authored; the running game does not read it).
#include "game/data/bosses/BossBattleEditDataBase.h"
#include "game/data/attacks/TimeFireAndFireRate.h"

namespace game {

struct Boss2EditData : BossBattleEditDataBase {
    TimeFireAndFireRate Type1;
    float Type2TimeLifeLazer = 0.0f;
    float Type3TimeLifeLazer = 0.0f;
};
ZX_RECORD_FIELDS(Boss2EditData, Key, NameBoss, FireRate, DecsRateShoot, IncsHealthPoint, Type1, Type2TimeLifeLazer, Type3TimeLifeLazer)

}  // namespace game
