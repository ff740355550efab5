// A campaign battle as the program plays it from the command line (--battle 2): start-up, the
// squad flying in, the first battle's talk tapped through, a scripted drag steering the ship left and then right while it fires at the
// first formation; the last frame is written as a picture.
#include "engine/app/LaunchOptions.h"
#include "engine/app/Runtime.h"
#include "engine/core/Application.h"
#include "engine/core/SceneManager.h"
#include "engine/core/ServiceRegistry.h"
#include "engine/core/TemplateLibrary.h"
#include "engine/core/Transform.h"
#include "game/enemies/waves/ManagerEnemies.h"
#include "game/framework/events/EventDispatcher.h"
#include "game/match/LaunchBattle.h"
#include "game/match/ships/ShipBehaviorBase.h"
#include "game/match/squad/ManagerPlayer.h"
#include "game/match/weapons/ShipBulletNormal.h"

#include "support/GameWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace {

TEST(BattleByTouchTest, TheSquadFliesInSteersByTheFingerAndShootsTheFirstFormation) {
    const std::filesystem::path build(ZENTRIX_BUILD_DIR);
    const std::filesystem::path out = build / "battle_by_touch.png";
    const std::filesystem::path data = build / "battle_by_touch_data";
    const std::filesystem::path script = build / "battle_by_touch.input";
    std::filesystem::remove(out);
    std::filesystem::remove_all(data);
    {
        // The window is 540 x 960: x 100 is far left, x 440 far right.
        std::ofstream input(script);
        // A fresh save plays the first battle's talk: four taps on its box, then the movement
        // hand lets the first wave in.
        for (int f = 300; f <= 330; f += 10) input << "frame " << f << " down 270 680\nframe " << f + 2 << " up 270 680\n";
        input << "frame 345 down 270 730\nframe 347 up 270 730\n";
        input << "frame 400 down 270 800\nframe 405 move 250 800\n";
        for (int f = 410; f <= 470; f += 5) input << "frame " << f << " move " << 270 - (f - 405) * 3 << " 800\n";
        for (int f = 560; f <= 680; f += 5) input << "frame " << f << " move " << 90 + (f - 560) * 3 << " 800\n";
        input << "frame 700 up 450 800\n";
    }
    engine::LaunchOptions options;
    options.headless = true;
    options.frames = 60 * 13;
    options.screenshotPath = out.string();
    options.dataDir = data.string();
    options.assetsDir = (std::filesystem::path(ZENTRIX_SOURCE_DIR) / "assets").string();
    options.inputScript = script.string();
    options.seed = 9;
    game::LaunchBattle battle{2, game::EnumDefine::IDGameMode::Easy};
    auto runtime = zxtest::BattleRuntime(options, battle);
    ASSERT_NE(runtime, nullptr);
    engine::World& world = runtime->app().world();

    float leftMost = 0.0f;
    float rightMost = 0.0f;
    int bullets = 0;
    bool waves = false;
    runtime->app().AddStageCallback(engine::FrameStage::Update, runtime->app().NewHookOwner(), [&](const engine::Time&) {
        game::ManagerPlayer* squad = game::ManagerPlayer::Current();
        if (squad == nullptr) return;
        if (const game::ShipBehaviorBase* ship = squad->GetShip()) {
            leftMost = std::min(leftMost, ship->transform().position().x);
            rightMost = std::max(rightMost, ship->transform().position().x);
        }
        bullets = std::max(bullets, static_cast<int>(world.FindObjectsOfType<game::ShipBulletBase>().size()));
        if (game::ManagerEnemies* enemies = game::ManagerEnemies::Current(); enemies != nullptr && enemies->IsLoaded())
            waves = true;
    });
    world.scenes().LoadScene(0);
    EXPECT_EQ(runtime->Run(), 0);
    EXPECT_LT(leftMost, -3.0f);
    EXPECT_GT(rightMost, 3.0f);
    EXPECT_GT(bullets, 5);
    EXPECT_TRUE(waves);
    EXPECT_TRUE(std::filesystem::exists(out));
    world.services().Remove<game::LaunchBattle>();
}

}  // namespace
