// Formation cell positions, what ends a wave, and the level, boss-battle and enemy lookups.
#include "game/data/bosses/BossBattleDatastageBase.h"
#include "game/data/levels/EnemiesData.h"
#include "game/data/levels/FormationGrid.h"
#include "game/data/items/ItemsDatastageBase.h"
#include "game/data/levels/LevelDatastageBase.h"
#include "game/data/levels/WaveData.h"

#include "game/data_vocab/TempAssets.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/log/Log.h"
#include "game/framework/helpers/GameServices.h"

#include <gtest/gtest.h>

namespace {

using game::Cell;
using game::WaveData;
using WaveType = game::WaveDefine::WaveType;

TEST(FormationGrid, CellsSitOnTheGridOfTheView) {
    struct Case {
        Cell cell;
        float halfWidth;
        float x, y;
    };
    const Case cases[] = {
        {{6, 3}, 4.0f, 0.0f, 0.0f},    // centre column, bottom row
        {{0, 3}, 4.0f, 0.0f, 4.8f},    // top row
        {{6, 0}, 4.0f, -3.0f, 0.0f},   // outer columns one unit inside the view
        {{6, 6}, 4.0f, 3.0f, 0.0f},
        {{3, 5}, 4.0f, 2.0f, 2.4f},
        {{2, 1}, 2.8f, -1.2f, 3.2f},   // a narrower view packs the columns closer
    };
    for (const Case& c : cases) {
        const engine::Vec3 p = game::FormationGrid::GetRowCollPosition(c.cell, c.halfWidth);
        EXPECT_NEAR(p.x, c.x, 1e-5f) << c.cell.Row << "," << c.cell.Coll;
        EXPECT_NEAR(p.y, c.y, 1e-5f) << c.cell.Row << "," << c.cell.Coll;
        EXPECT_EQ(p.z, 0.0f);
    }
}

// TotalEnemies follows the wave's type. For a formation it walks the cells named by Paths and
// counts those that hold an enemy, so filling the grid without a path to the cell adds nothing.
// The other kinds are counted from their own record, or are fixed at one for a boss.
TEST(WaveData, OnlyBodiesThatSpawnCountTowardsTheWaveEnd) {
    WaveData formation;
    // Id 0 is a real enemy and -1 marks an empty cell. A count that tested for a non-zero id would
    // lose this one and come to 2 instead of 3.
    formation.Enemies[2].Rows[1].EnemyId = 0;
    formation.Enemies[2].Rows[2].EnemyId = 4;
    formation.Enemies[5].Rows[6].EnemyId = 1;
    formation.Paths.resize(2);
    formation.Paths[0].Cells = {{2, 1}, {2, 2}, {2, 3}};  // (2, 3) is empty: it never spawns
    formation.Paths[1].Cells = {{5, 6}, {7, 0}, {-1, 2}};  // outside the grid: nothing to spawn
    EXPECT_EQ(formation.TotalEnemies(), 3);
    // Row 7 is one past the last of the seven rows. EnemyAt answers null there, which callers must
    // check before reading the enemy; the next line can skip the check because {2, 2} was filled
    // above.
    EXPECT_EQ(formation.EnemyAt({7, 0}), nullptr);
    EXPECT_EQ(formation.EnemyAt({2, 2})->EnemyId, 4);

    WaveData rocks;
    rocks.WaveType = WaveType::Rock;
    rocks.Rock.NumSmall = 4;
    rocks.Rock.NumBig = 1;
    // 4 small and 1 big make 5; NumNormal, left at its default, adds nothing.
    EXPECT_EQ(rocks.TotalEnemies(), 5);
    WaveData gifts;
    gifts.WaveType = WaveType::GiftBox;
    gifts.GiftBox.NumGiftBox = 6;
    EXPECT_EQ(gifts.TotalEnemies(), 6);
    WaveData boss;
    boss.WaveType = WaveType::Boss;
    EXPECT_EQ(boss.TotalEnemies(), 1);
}

// The campaign index runs one behind the id: index 2 is id 3, and index -1 reaches id 0.
// GetItemData takes the id itself, so the two numbers must not be swapped.
TEST(LevelTables, LevelsAreFoundByIdAndCampaignIndex) {
    engine::AssetDatabase assets(zx_test::RealAssets());
    // Opened before the load, so the check for an empty log below covers the load as well as the
    // lookups that succeed.
    engine::LogCapture log;
    const game::ItemsDatastageBase root = game::ItemsDatastageBase::Load(assets);
    const game::LevelDatastageBase& levels = root.LevelData();
    ASSERT_NE(levels.GetLevelByIndex(-1), nullptr);
    EXPECT_EQ(levels.GetLevelByIndex(-1)->ID(), 0);  // the tutorial
    EXPECT_EQ(levels.GetLevelByIndex(2)->ID(), 3);
    EXPECT_TRUE(log.Lines().empty());
    // A missing id gives null and writes a line, so this has to come after the check that the log
    // is empty.
    EXPECT_EQ(levels.GetItemData(99), nullptr);
    EXPECT_TRUE(log.Contains("Item 99 Not Exist."));
    // Every wave kind is played somewhere, and the last campaign level ends with a boss.
    std::set<WaveType> kinds;
    for (const auto& level : levels.datastage)
        for (const auto& wave : level.Waves) kinds.insert(wave.WaveType);
    EXPECT_EQ(kinds.size(), 4u);
    EXPECT_EQ(levels.datastage.back().Waves.back().WaveType, WaveType::Boss);
}

TEST(LevelData, PartsAreGivenOnTheSameLevelOnly) {
    game::LevelData level;
    level.EvolveShipNum = 3;
    level.EvolveDroneNum = 2;
    // The last argument picks the count, true for ship parts and false for drone parts. The first
    // two must be equal, otherwise the answer is 0 whatever the level holds.
    EXPECT_EQ(level.GetPartNum(4, 4, true), 3);
    EXPECT_EQ(level.GetPartNum(4, 4, false), 2);
    EXPECT_EQ(level.GetPartNum(4, 5, true), 0);
}

TEST(BossBattles, UnlockBoundStopsAtTheFirstLargerIdAndPositionsAreChecked) {
    game::BossBattleDatastageBase table;
    // The 5 stands before the 4 on purpose: a filter over the whole table would answer {1, 2, 3,
    // 4} for a bound of 4, while the scan that stops early answers {1, 2, 3}.
    for (int id : {1, 2, 3, 5, 4}) table.lstDataBoss.push_back(game::BossBattleBase{id, 0, id, "", {}});
    struct Case {
        int unlock;
        std::vector<int> ids;
    };
    // With 4 the scan stops at 5; with 5 no id is larger, so the 4 after it comes too.
    for (const Case& c : {Case{4, {1, 2, 3}}, Case{0, {}}, Case{5, {1, 2, 3, 5, 4}}}) {
        std::vector<int> got;
        for (const auto& row : table.GetDataBossBattleByLevelUnlock(c.unlock)) got.push_back(row.id);
        EXPECT_EQ(got, c.ids) << c.unlock;
    }
    engine::LogCapture log;
    // The argument is a position, not an id: position 3 holds the row with id 5.
    EXPECT_EQ(table.GetBossBattleBaseByIndex(3)->id, 5);
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(table.GetBossBattleBaseByIndex(-1), nullptr);
    EXPECT_EQ(table.GetBossBattleBaseByIndex(5), nullptr);
    // One line for each of the two bad positions, -1 and 5, the latter being one past the last of
    // the five rows.
    EXPECT_EQ(log.Lines().size(), 2u);
    EXPECT_TRUE(log.Contains("Khong ton tai bossByIndex"));
}

TEST(EnemiesData, LookupsOutsideTheTableAnswerNothingWithALine) {
    engine::AssetDatabase assets(zx_test::RealAssets());
    engine::LogCapture log;
    std::optional<game::EnemiesData> enemies = game::EnemiesData::Load(assets);
    ASSERT_TRUE(enemies.has_value());
    ASSERT_NE(enemies->GetEnemy(0), nullptr);
    EXPECT_NE(enemies->GetRock(2), nullptr);
    EXPECT_NE(enemies->GetGift(0), nullptr);
    EXPECT_TRUE(log.Lines().empty());

    const int size = static_cast<int>(enemies->Datas.size());
    EXPECT_EQ(enemies->GetEnemy(size), nullptr);
    EXPECT_TRUE(log.Contains(fmt::format("Datas has no row {}", size)));
    EXPECT_EQ(enemies->GetEnemy(-1), nullptr);
    EXPECT_EQ(enemies->GetRock(3), nullptr);
    EXPECT_TRUE(log.Contains("Rocks has no row 3"));
    EXPECT_EQ(enemies->GetGift(1), nullptr);
    // Four lookups failed, an enemy twice, a rock and a gift, and each left exactly one line.
    EXPECT_EQ(log.Lines().size(), 4u);

    // The boss battle's boss is a boss row.
    const game::ItemsDatastageBase root = game::ItemsDatastageBase::Load(assets);
    const game::EnemyData* boss = root.DataBossBattles().lstDataBoss.at(0).GetEnemyData(*enemies);
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->enemyType, game::EnumDefine::EnemyType::Boss);
}

TEST(EnemiesData, AMissingTableIsALoadErrorNamingIt) {
    zx_test::TempAssets dir;
    dir.Write("Data/Other.json", "{}");
    engine::AssetDatabase assets(dir.Root());
    engine::LogCapture log;
    EXPECT_FALSE(game::EnemiesData::Load(assets).has_value());
    EXPECT_TRUE(log.Contains("Database/EnemiesData.json: the enemy table is missing")) << log.Lines().back();
}

TEST(EnemiesData, TheHeldTableComesOnceTheAssetIsThereAndStays) {
    zx_test::TempAssets dir;
    engine::AssetDatabase assets(dir.Root());
    // Instance takes no arguments, so the database has to be provided through the services for as
    // long as the test runs.
    game::GameServices::Scope services(nullptr, &assets);
    // The held table outlives a single test, so one left by an earlier test would make the first
    // Instance call succeed. The reset at the end does the same for later tests.
    game::EnemiesData::SetInstance(std::nullopt);
    {
        engine::LogCapture log;
        // A failed load is not remembered: the same call succeeds below once the file exists.
        EXPECT_EQ(game::EnemiesData::Instance(), nullptr);
    }
    dir.Write("Database/EnemiesData.json", R"({"Datas": [{}, {}], "Rocks": [], "Gifts": []})");
    assets.ClearCache();
    const game::EnemiesData* held = game::EnemiesData::Instance();
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->Datas.size(), 2u);
    dir.Write("Database/EnemiesData.json", R"({"Datas": [], "Rocks": [], "Gifts": []})");
    // With the cache cleared, a fresh read would find the empty Datas list, so getting the same
    // pointer back shows that the held table is kept.
    assets.ClearCache();
    EXPECT_EQ(game::EnemiesData::Instance(), held) << "kept for the run";
    game::EnemiesData::SetInstance(std::nullopt);
}

}  // namespace

