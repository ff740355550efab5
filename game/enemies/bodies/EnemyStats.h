#pragma once
// The enemy stat table ("Database/EnemiesData") as the bodies read it when they are created:
// loaded on first use from the game's assets and kept for the run.
//
//     if (const EnemyData* row = EnemyStats::Enemy(ID)) enemyData = *row;
#include "game/data/levels/EnemiesData.h"

#include <memory>

namespace game {

class EnemyStats {
public:
    EnemyStats() = delete;

    // The table, or nullptr (logged once) while it cannot be loaded.
    static const EnemiesData* Table();
    static const EnemyData* Enemy(int index);
    static const EnemyData* Rock(int index);
    static const EnemyData* Gift(int index);
    // Uses the given table instead of the asset (tools and tests); nullptr forgets it.
    static void Use(std::unique_ptr<EnemiesData> table);

private:
    inline static std::unique_ptr<EnemiesData> table_;
    inline static bool failed_ = false;
};

}  // namespace game
