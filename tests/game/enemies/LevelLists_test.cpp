// The wave lists of the three game types, over a small level table.
#include "game/data/items/ItemsDatastageBase.h"
#include "game/enemies/waves/CreateLevelData.h"
#include "game/framework/helpers/GameHelper.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using namespace game;
using WaveType = WaveDefine::WaveType;

namespace {

// Levels 0..count-1 (ids); level id k holds `waves` waves: a boss wave last when withBoss, a
// gift-box wave at index 5, formations and rocks otherwise.
ItemsDatastageBase Table(int count, int waves, bool withBoss, int ranks) {
    ItemsDatastageBase data;
    for (int id = 0; id < count; ++id) {
        LevelData level;
        level.id = id;
        level.CombatPower = 100 * id;
        for (int d = 0; d < waves; ++d) {
            WaveData wave;
            wave.WaveType = d % 3 == 1 ? WaveType::Rock : WaveType::Enemy;
            if (d == 5) wave.WaveType = WaveType::GiftBox;
            if (withBoss && d == waves - 1) wave.WaveType = WaveType::Boss;
            level.Waves.push_back(wave);
        }
        data.levelData.Datastage().push_back(level);
    }
    for (int r = 0; r < ranks; ++r) {
        EndlessRankDataBase rank;
        rank.id = static_cast<EnumDefine::IDRankEndless>(r);
        data.endlessRankDatastage.Datastage().push_back(rank);
    }
    return data;
}

// The level id and index of an authored wave.
std::pair<int, int> Where(const ItemsDatastageBase& data, const WaveData* wave) {
    for (const LevelData& level : data.levelData.Datastage())
        for (std::size_t d = 0; d < level.Waves.size(); ++d)
            if (&level.Waves[d] == wave) return {level.id, static_cast<int>(d)};
    return {-1, -1};
}

TEST(LevelListsTest, CampaignPlaysTheLevelOfTheNextIdAndNothingForAMissingOne) {
    const ItemsDatastageBase data = Table(4, 6, false, 1);
    const LevelWaves tutorial = CreateLevelData::GetNormalData(data, -1);
    ASSERT_EQ(tutorial.Waves.size(), 6u);
    EXPECT_EQ(tutorial.Waves.front(), &data.levelData.Datastage()[0].Waves[0]);  // shared, not copied
    EXPECT_EQ(CreateLevelData::GetNormalData(data, 2).CombatPower, 300);
    EXPECT_TRUE(CreateLevelData::GetNormalData(data, 9).empty());
}

TEST(LevelListsTest, BossBattlePlaysEveryUnlockedRowsLevelInARow) {
    ItemsDatastageBase data = Table(8, 3, true, 1);
    for (auto [id, level] : {std::pair{0, 4}, std::pair{3, 1}, std::pair{6, 6}}) {
        BossBattleBase row;
        row.id = id;
        row.levelInGame = level;
        data.dataBossBattles.lstDataBoss.push_back(row);
    }
    const LevelWaves first = CreateLevelData::GetBossData(data, 2);
    ASSERT_EQ(first.Waves.size(), 3u);
    EXPECT_EQ(Where(data, first.Waves[0]).first, 5);
    const LevelWaves all = CreateLevelData::GetBossData(data, 6);
    ASSERT_EQ(all.Waves.size(), 9u);
    EXPECT_EQ(Where(data, all.Waves[3]).first, 2);
    EXPECT_EQ(Where(data, all.Waves[8]).first, 7);
    EXPECT_EQ(all.CombatPower, 700);
}

TEST(LevelListsTest, EndlessBlocksOfFifteenCloseWithABossAndRepeatWithTheSeed) {
    const ItemsDatastageBase data = Table(9, 10, true, 3);
    GameHelper::SeedRandom(7);
    const LevelWaves list = CreateLevelData::GetEndlessData(data, 6);
    GameHelper::SeedRandom(7);
    EXPECT_EQ(CreateLevelData::GetEndlessData(data, 6).Waves, list.Waves);
    ASSERT_EQ(list.Waves.size(), 45u);
    for (std::size_t i = 0; i < list.Waves.size(); ++i) {
        SCOPED_TRACE(i);
        const WaveData* wave = list.Waves[i];
        const auto [level, index] = Where(data, wave);
        EXPECT_NE(wave->WaveType, WaveType::GiftBox);
        EXPECT_EQ(wave->WaveType == WaveType::Boss, (i + 1) % 15 == 0);
        const std::size_t inBlock = i % 15;
        if (inBlock < 5) {
            EXPECT_LE(level, 2);  // pass 0: the first three levels
        } else if (i < 15 && wave->WaveType != WaveType::Boss) {
            // rank 0: pass 1 takes levels at positions 3..5 from wave 4 on, pass 2 positions 6..8 from wave 6 on
            EXPECT_EQ(inBlock < 10 ? (level >= 3 && level <= 5 && index >= 4) : (level >= 6 && index >= 6), true);
        }
    }
    // Each rank refills its pools: one authored wave may come back in a later block.
    std::set<const WaveData*> distinct(list.Waves.begin(), list.Waves.end());
    EXPECT_LT(distinct.size(), list.Waves.size());
}

TEST(LevelListsTest, EndlessWithoutBossWavesPutsAnOrdinaryWaveFifteenth) {
    const ItemsDatastageBase data = Table(9, 9, false, 1);
    GameHelper::SeedRandom(3);
    const LevelWaves list = CreateLevelData::GetEndlessData(data, 6);
    ASSERT_EQ(list.Waves.size(), 15u);
    EXPECT_EQ(list.Waves[14]->WaveType == WaveType::Enemy || list.Waves[14]->WaveType == WaveType::Rock, true);
}

TEST(LevelListsTest, EndlessPassesThatRunDryGiveAShorterList) {
    const ItemsDatastageBase data = Table(3, 2, false, 1);  // 6 waves in all, none past index 3
    const LevelWaves list = CreateLevelData::GetEndlessData(data, 6);
    EXPECT_EQ(list.Waves.size(), 5u);
    EXPECT_TRUE(CreateLevelData::GetEndlessData(Table(3, 2, false, 0), 6).empty());
}

}  // namespace
