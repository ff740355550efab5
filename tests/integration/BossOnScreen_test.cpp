// The battle scene with a boss on screen: the warning, the 5 s entrance, then its beams
// under way; the last frame, the spray after the beams, is written as a picture.
#include "game/enemies/BattleScreenRun.h"

#include "game/data/levels/WaveData.h"
#include "game/enemies/bosses/BossBase.h"
#include "game/enemies/bullets/BulletBase.h"
#include "game/enemies/waves/ManagerEnemies.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

TEST(BossOnScreenTest, TheSampleBossEntersAndFires) {
    zxtest::BattleScreenRun run("boss_on_screen", 60 * 16);
    ASSERT_TRUE(run.Started());
    game::WaveData wave = zxtest::BattleScreenRun::BossWave(1);
    game::LevelWaves waves;
    waves.Waves.push_back(&wave);
    bool live = false;
    int bullets = 0;
    run.PlayWaves(waves, [&](int, game::ManagerEnemies& manager) {
        game::BossBase* boss = zxtest::BattleScreenRun::Boss(manager);
        live = boss != nullptr && boss->IsLive;
        if (boss != nullptr) bullets = static_cast<int>(run.world().FindObjectsOfType<game::BulletBase>().size());
    });
    EXPECT_EQ(run.Run(), 0);
    EXPECT_EQ(run.side.warnings, 1);
    EXPECT_TRUE(live);
    EXPECT_GT(bullets, 10);  // the spray after the beams
    EXPECT_TRUE(std::filesystem::exists(run.picture));
}

}  // namespace
