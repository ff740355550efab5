/*
 * Finds the attack row of a rank by linear scan.
 */
#include "game/data/attacks/RanksAttackData.h"

#include "engine/log/Log.h"

namespace game {

const RankAttackData& RanksAttackData::GetAttackRank(EnumDefine::IDRank rank) const {
    static const RankAttackData kNothing{};
    for (const RankAttackData& row : ranks)
        if (row.rank == rank) return row;
    engine::Log::Info("[Attack] Rank Không tồn tại");
    // With no levels in this row, a chained GetLevelAttack misses and logs as well.
    return kNothing;
}

}  // namespace game
