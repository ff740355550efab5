#pragma once
// The patterns that fire together at one attack level of the battle.
#include "engine/json/JsonRecord.h"
#include "game/data/attacks/TypeAttackData.h"

#include <vector>

namespace game {

struct LevelAttackData {
    int level = 0;
    std::vector<TypeAttackData> attacks;
};
ZX_RECORD_FIELDS(LevelAttackData, level, attacks)

}  // namespace game
