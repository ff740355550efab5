// Bosses 5, 6, 7 and 9 on the battle screen as the program draws them: the warning, the 5 s
// entrance, the greeting, then their first phase under way; the last frame is written as a
// picture (build/boss<n>_on_screen.png) to look at.
#include "game/enemies/BattleScreenRun.h"


#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

class BossPictureTest : public ::testing::TestWithParam<int> {};

TEST_P(BossPictureTest, TheBossEntersGreetsAndStartsItsProgramme) {
    const int index = GetParam();
    zxtest::BattleScreenRun run("boss" + std::to_string(index) + "_on_screen", 60 * 15);
    ASSERT_TRUE(run.Started());
    game::WaveData wave = zxtest::BattleScreenRun::BossWave(index, 1000.0f);
    game::LevelWaves waves;
    waves.Waves.push_back(&wave);
    bool live = false;
    int liveFrame = -1;
    run.PlayWaves(waves, [&](int frame, game::ManagerEnemies& manager) {
        game::BossBase* boss = zxtest::BattleScreenRun::Boss(manager);
        live = boss != nullptr && boss->IsLive;
        if (live && liveFrame < 0) liveFrame = frame;
    });
    EXPECT_EQ(run.Run(), 0);
    EXPECT_EQ(run.side.warnings, 1);
    EXPECT_TRUE(live);
    EXPECT_GT(liveFrame, 60 * 7);  // not before the warning and the 5 s entrance are over
    EXPECT_TRUE(std::filesystem::exists(run.picture));
}

INSTANTIATE_TEST_SUITE_P(Bosses, BossPictureTest, ::testing::Values(5, 6, 7, 9),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "Boss" + std::to_string(info.param);
                         });

}  // namespace
