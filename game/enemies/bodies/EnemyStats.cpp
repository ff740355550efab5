/*
 * Loads the enemy table on the first lookup and answers row lookups from it. The lookups go
 * through Table(), which remembers a success in table_ and a failure in failed_, so neither is
 * tried again until Use replaces the table.
 */
#include "game/enemies/bodies/EnemyStats.h"

#include "game/framework/helpers/GameServices.h"
#include "game/framework/Varnoc/Logs.h"

#include <utility>

namespace game {

const EnemiesData* EnemyStats::Table() {
    if (table_ || failed_) return table_.get();
    engine::AssetDatabase* assets = GameServices::Assets();
    // A missing asset service counts as a failed load, so the first lookup must come after that
    // service exists.
    std::optional<EnemiesData> loaded = assets ? EnemiesData::Load(*assets) : std::nullopt;
    if (!loaded) {
        failed_ = true;
        Varnoc::Logs::LogError("[EnemyStats] no enemy table at Database/EnemiesData", true);
        return nullptr;
    }
    table_ = std::make_unique<EnemiesData>(std::move(*loaded));
    return table_.get();
}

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

// Destroys the table held before, so a pointer from Table() must not be kept across this call.
void EnemyStats::Use(std::unique_ptr<EnemiesData> table) {
    table_ = std::move(table);
    failed_ = false;
}

}  // namespace game
