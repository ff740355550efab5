#pragma once
// The attack levels of one rank, and how long the super effect lasts at that rank.
#include "engine/json/JsonRecord.h"
#include "game/data/core/EnumDefine.h"
#include "game/data/attacks/LevelAttackData.h"

#include <vector>

namespace game {

struct RankAttackData {
    // The first row whose `level` field is `level` (rows may come in any order). Without one,
    // logs "Level Không tồn tại" and answers an empty row, so nothing fires at that level.
    const LevelAttackData& GetLevelAttack(int level) const;

    EnumDefine::IDRank rank = EnumDefine::IDRank::D;
    float timeSuper = 5.0f;
    std::vector<LevelAttackData> levels;
};
ZX_RECORD_FIELDS(RankAttackData, rank, timeSuper, levels)

}  // namespace game
