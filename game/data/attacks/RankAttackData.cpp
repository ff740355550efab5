/*
 * Finds a rank's attack row by a linear scan on its level number.
 */
#include "game/data/attacks/RankAttackData.h"

#include "engine/log/Log.h"

namespace game {

const LevelAttackData& RankAttackData::GetLevelAttack(int level) const {
    // Static, so the returned reference stays valid after the call.
    static const LevelAttackData kNothing{};
    for (const LevelAttackData& row : levels)
        if (row.level == level) return row;
    engine::Log::Info("[Attack] Level Không tồn tại");
    return kNothing;
}

}  // namespace game
