#include "game/enemies/bodies/EnemyStats.h"

#include <utility>

namespace game {

const EnemiesData* EnemyStats::Table() { return EnemiesData::Instance(); }

const EnemyData* EnemyStats::Enemy(int index) {
    const EnemiesData* table = Table();
    return table ? table->GetEnemy(index) : nullptr;
}

const EnemyData* EnemyStats::Rock(int index) {
    const EnemiesData* table = Table();
    return table ? table->GetRock(index) : nullptr;
}

const EnemyData* EnemyStats::Gift(int index) {
    const EnemiesData* table = Table();
    return table ? table->GetGift(index) : nullptr;
}

void EnemyStats::Use(std::unique_ptr<EnemiesData> table) {
    if (table)
        EnemiesData::SetInstance(std::move(*table));
    else
        EnemiesData::SetInstance(std::nullopt);
}

}  // namespace game
