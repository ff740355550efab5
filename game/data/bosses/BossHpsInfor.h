#pragma once
// A boss wave's settings: the boss template number ("Prefabs/Bosses/Boss{0}") and its HP stages.
#include "engine/json/JsonRecord.h"
#include "game/data/bosses/BossHpInfor.h"

#include <vector>

namespace game {

struct BossHpsInfor {
    int BossIndex = 1;
    std::vector<BossHpInfor> Hps;
};
ZX_RECORD_FIELDS(BossHpsInfor, BossIndex, Hps)

}  // namespace game
