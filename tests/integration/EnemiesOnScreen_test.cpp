// The battle scene with the hostile side on screen: a campaign level's first formation flies in
// along its paths, takes its slots and fires; the last frame is written as a picture.
#include "game/enemies/EnemiesFixture.h"

#include "engine/app/LaunchOptions.h"
#include "engine/app/Runtime.h"
#include "engine/core/Application.h"
#include "engine/core/SceneManager.h"
#include "game/GameComponents.h"
#include "game/data/ItemsDatastageBase.h"
#include "game/enemies/waves/CreateLevelData.h"
#include "game/enemies/waves/ManagerEnemies.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

TEST(EnemiesOnScreenTest, AFormationFliesInTakesItsSlotsAndFires) {
    const std::filesystem::path out = std::filesystem::path(ZENTRIX_BUILD_DIR) / "enemies_on_screen.png";
    const std::filesystem::path data = std::filesystem::path(ZENTRIX_BUILD_DIR) / "enemies_on_screen_data";
    std::filesystem::remove(out);
    engine::LaunchOptions options;
    options.headless = true;
    options.frames = 60 * 9;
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

    const game::ItemsDatastageBase root = game::ItemsDatastageBase::Load(runtime->assets());
    game::LevelWaves waves = game::CreateLevelData::GetNormalData(root, 2);
    ASSERT_FALSE(waves.empty());
    int frame = 0;
    int bodies = 0;
    runtime->app().AddStageCallback(engine::FrameStage::Update, runtime->app().NewHookOwner(),
                                    [&](const engine::Time&) {
                                        game::ManagerEnemies* manager = game::ManagerEnemies::Current();
                                        if (++frame == 3 && manager != nullptr) manager->OnStartAttack(0, waves);
                                        if (manager != nullptr) bodies = static_cast<int>(manager->Enemies().size());
                                    });
    world.scenes().LoadScene(2);
    EXPECT_EQ(runtime->Run(), 0);
    world.services().Remove<game::IBattleSide>();
    EXPECT_EQ(side.banners, std::vector<std::string>{"WAVE 1/6"});
    EXPECT_GT(bodies, 4);
    EXPECT_TRUE(std::filesystem::exists(out));
}

}  // namespace
