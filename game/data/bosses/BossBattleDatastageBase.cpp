/*
 * Reads the boss-battle table in two ways: a copied prefix bounded by id, and a pointer to one row
 * by position.
 */
#include "game/data/bosses/BossBattleDatastageBase.h"

#include "engine/log/Log.h"

namespace game {

std::vector<BossBattleBase> BossBattleDatastageBase::GetDataBossBattleByLevelUnlock(int lvlUnLock) const {
    std::vector<BossBattleBase> rows;
    for (const BossBattleBase& row : lstDataBoss) {
        // With ids 1, 2, 5 and a bound of 3, rows 1 and 2 are returned.
        if (row.id > lvlUnLock) break;
        rows.push_back(row);
    }
    return rows;
}

const BossBattleBase* BossBattleDatastageBase::GetBossBattleBaseByIndex(int index) const {
    if (index >= 0 && static_cast<std::size_t>(index) < lstDataBoss.size())
        return &lstDataBoss[static_cast<std::size_t>(index)];
    engine::Log::Error("[BossBattle] Khong ton tai bossByIndex");
    return nullptr;
}

}  // namespace game
