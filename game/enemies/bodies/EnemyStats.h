#pragma once
// The enemy stat table as the bodies read it when they are created: the game's one table,
// EnemiesData::Instance() (loaded on first use from "Database/EnemiesData" and kept for the run).
//
//     if (const EnemyData* row = EnemyStats::Enemy(ID)) enemyData = *row;
#include "game/data/levels/EnemiesData.h"

#include <memory>

namespace game {

class EnemyStats {
public:
    EnemyStats() = delete;

    // EnemiesData::Instance(): the table, or nullptr while it cannot be loaded.
    static const EnemiesData* Table();
    static const EnemyData* Enemy(int index);
    static const EnemyData* Rock(int index);
    static const EnemyData* Gift(int index);
    // Makes the given table the game's one table (tools and tests); nullptr forgets it, so the
    // next lookup loads the asset again.
    static void Use(std::unique_ptr<EnemiesData> table);
};

}  // namespace game
