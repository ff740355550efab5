/*
 * Resolves a boss battle to its enemy record by position.
 */
#include "game/data/bosses/BossBattleBase.h"

#include "game/data/levels/EnemiesData.h"

namespace game {

const EnemyData* BossBattleBase::GetEnemyData(const EnemiesData& enemies) const { return enemies.GetEnemy(indexData); }

}  // namespace game
