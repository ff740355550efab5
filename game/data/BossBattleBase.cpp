/*
 * Resolves the battle's indexData to an enemy record through the table the caller passes in.
 */
#include "game/data/BossBattleBase.h"

#include "game/data/EnemiesData.h"

namespace game {

const EnemyData* BossBattleBase::GetEnemyData(const EnemiesData& enemies) const { return enemies.GetEnemy(indexData); }

}  // namespace game
