// The battle scene with the hostile side on screen: a campaign level's first formation flies in
// along its paths, takes its slots and fires; the last frame is written as a picture.
#include "game/enemies/BattleScreenRun.h"

#include "game/data/items/ItemsDatastageBase.h"
#include "game/enemies/waves/CreateLevelData.h"
#include "game/enemies/waves/ManagerEnemies.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

TEST(EnemiesOnScreenTest, AFormationFliesInTakesItsSlotsAndFires) {
    zxtest::BattleScreenRun run("enemies_on_screen", 60 * 9);
    ASSERT_TRUE(run.Started());
    const game::ItemsDatastageBase root = game::ItemsDatastageBase::Load(run.runtime->assets());
    game::LevelWaves waves = game::CreateLevelData::GetNormalData(root, 2);
    ASSERT_FALSE(waves.empty());
    int bodies = 0;
    run.PlayWaves(waves, [&](int, game::ManagerEnemies& manager) {
        bodies = static_cast<int>(manager.Enemies().size());
    });
    EXPECT_EQ(run.Run(), 0);
    EXPECT_EQ(run.side.banners, std::vector<std::string>{"WAVE 1/6"});
    EXPECT_GT(bodies, 4);
    EXPECT_TRUE(std::filesystem::exists(run.picture));
}

}  // namespace
