#pragma once
// One boss battle: its number (rising along the table), the boss's row in the enemy table, the
// 0-based campaign level whose waves it replays (the level record with id levelInGame + 1), the
// boss's preview template, and what winning it pays.
#include "engine/json/JsonRecord.h"
#include "game/data/economy/RewardsData.h"

#include <string>

namespace game {

class EnemiesData;
struct EnemyData;

struct BossBattleBase {
    int ID() const { return id; }
    int LevelInGame() const { return levelInGame; }
    const std::string& RenderBoss() const { return renderBoss; }
    const RewardsData& GetRewards() const { return rewards; }
    // Row indexData of the enemy table's Datas, or nullptr (logged) outside it.
    const EnemyData* GetEnemyData(const EnemiesData& enemies) const;

    int id = 0;
    int indexData = 0;
    int levelInGame = 0;
    std::string renderBoss;  // template path
    RewardsData rewards;
};
ZX_RECORD_FIELDS(BossBattleBase, id, indexData, levelInGame, renderBoss, rewards)

}  // namespace game
