// Bosses 5, 6, 7 and 9 on the battle screen as the program draws them: the warning, the 5 s
// entrance, the greeting, then their first phase under way; the last frame is written as a
// picture (build/boss<n>_on_screen.png) to look at.
#include "game/enemies/EnemiesFixture.h"

#include "engine/app/LaunchOptions.h"
#include "engine/app/Runtime.h"
#include "engine/core/Application.h"
#include "engine/core/SceneManager.h"
#include "game/GameComponents.h"
#include "game/data/WaveData.h"
#include "game/enemies/bosses/BossBase.h"
#include "game/enemies/waves/ManagerEnemies.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

class BossPictureTest : public ::testing::TestWithParam<int> {};

TEST_P(BossPictureTest, TheBossEntersGreetsAndStartsItsProgramme) {
    const int index = GetParam();
    const std::filesystem::path build(ZENTRIX_BUILD_DIR);
    const std::filesystem::path out = build / ("boss" + std::to_string(index) + "_on_screen.png");
    std::filesystem::remove(out);
    engine::LaunchOptions options;
    options.headless = true;
    options.frames = 60 * 15;
    options.screenshotPath = out.string();
    options.dataDir = (build / ("boss" + std::to_string(index) + "_on_screen_data")).string();
    options.assetsDir = (std::filesystem::path(ZENTRIX_SOURCE_DIR) / "assets").string();
    options.seed = 5;
    auto runtime = engine::Runtime::Create(options, "zentrix");
    ASSERT_NE(runtime, nullptr);
    engine::World& world = runtime->app().world();
    game::RegisterGameComponents(world.components());
    world.scenes().Register(2, "Ingame", [](engine::World& w, const engine::Scene&) {
        w.templates().InstantiateScene("Scenes/Ingame");
    });
    zxtest::RecordingBattleSide side;
    world.services().Set<game::IBattleSide>(side);

    game::WaveData wave;
    wave.WaveType = game::WaveDefine::WaveType::Boss;
    wave.Boss.BossIndex = index;
    wave.Hp = 1000.0f;
    game::LevelWaves waves;
    waves.Waves.push_back(&wave);
    int frame = 0;
    bool live = false;
    int liveFrame = -1;
    runtime->app().AddStageCallback(engine::FrameStage::Update, runtime->app().NewHookOwner(),
                                    [&](const engine::Time&) {
                                        game::ManagerEnemies* manager = game::ManagerEnemies::Current();
                                        if (++frame == 3 && manager != nullptr) manager->OnStartAttack(0, waves);
                                        if (manager == nullptr || manager->Enemies().empty()) return;
                                        engine::Transform* boss = manager->Enemies()[0].Get();
                                        auto* body = boss ? boss->GetComponent<game::BossBase>() : nullptr;
                                        live = body != nullptr && body->IsLive;
                                        if (live && liveFrame < 0) liveFrame = frame;
                                    });
    world.scenes().LoadScene(2);
    EXPECT_EQ(runtime->Run(), 0);
    world.services().Remove<game::IBattleSide>();
    EXPECT_EQ(side.warnings, 1);
    EXPECT_TRUE(live);
    EXPECT_GT(liveFrame, 60 * 7);  // not before the warning and the 5 s entrance are over
    EXPECT_TRUE(std::filesystem::exists(out));
}

INSTANTIATE_TEST_SUITE_P(Bosses, BossPictureTest, ::testing::Values(5, 6, 7, 9),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "Boss" + std::to_string(info.param);
                         });

}  // namespace
