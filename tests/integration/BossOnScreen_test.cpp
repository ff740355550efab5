// The battle scene with a boss on screen: the warning, the 5 s entrance, then its beams
// under way; the last frame, the spray after the beams, is written as a picture.
#include "game/enemies/EnemiesFixture.h"

#include "engine/app/LaunchOptions.h"
#include "engine/app/Runtime.h"
#include "engine/core/Application.h"
#include "engine/core/SceneManager.h"
#include "game/GameComponents.h"
#include "game/data/WaveData.h"
#include "game/enemies/bosses/BossBase.h"
#include "game/enemies/bullets/BulletBase.h"
#include "game/enemies/waves/ManagerEnemies.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

TEST(BossOnScreenTest, TheSampleBossEntersAndFires) {
    const std::filesystem::path out = std::filesystem::path(ZENTRIX_BUILD_DIR) / "boss_on_screen.png";
    const std::filesystem::path data = std::filesystem::path(ZENTRIX_BUILD_DIR) / "boss_on_screen_data";
    std::filesystem::remove(out);
    engine::LaunchOptions options;
    options.headless = true;
    options.frames = 60 * 16;
    options.screenshotPath = out.string();
    options.dataDir = data.string();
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
    wave.Boss.BossIndex = 1;
    game::LevelWaves waves;
    waves.Waves.push_back(&wave);
    int frame = 0;
    bool live = false;
    int bullets = 0;
    runtime->app().AddStageCallback(engine::FrameStage::Update, runtime->app().NewHookOwner(),
                                    [&](const engine::Time&) {
                                        game::ManagerEnemies* manager = game::ManagerEnemies::Current();
                                        if (++frame == 3 && manager != nullptr) manager->OnStartAttack(0, waves);
                                        if (manager == nullptr || manager->Enemies().empty()) return;
                                        engine::Transform* boss = manager->Enemies()[0].Get();
                                        auto* body = boss ? boss->GetComponent<game::BossBase>() : nullptr;
                                        live = body != nullptr && body->IsLive;
                                        bullets = static_cast<int>(boss->world().FindObjectsOfType<game::BulletBase>().size());
                                    });
    world.scenes().LoadScene(2);
    EXPECT_EQ(runtime->Run(), 0);
    world.services().Remove<game::IBattleSide>();
    EXPECT_EQ(side.warnings, 1);
    EXPECT_TRUE(live);
    EXPECT_GT(bullets, 10);  // the spray after the beams
    EXPECT_TRUE(std::filesystem::exists(out));
}

}  // namespace
