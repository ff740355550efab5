// The battle screens drawn as the program draws them (--battle 2, headless): a boss bar at 60 %
// with its slow layer, a small bar over the playfield, and the revive panel after the squad is
// lost; the last frame is written as a picture and its texts are read back.
#include "engine/app/LaunchOptions.h"
#include "engine/app/Runtime.h"
#include "engine/core/Application.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/ServiceRegistry.h"
#include "engine/core/TemplateLibrary.h"
#include "engine/core/Transform.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/ui/UiDump.h"
#include "game/GameComponents.h"
#include "game/data/items/ItemsDatastageSave.h"
#include "game/data/saves/ManagerData.h"
#include "game/enemies/bosses/IBossHpBar.h"
#include "game/match/LaunchBattle.h"
#include "game/match/ManagerGame.h"
#include "game/enemies/bodies/HpBarInGame.h"
#include "game/match/screens/RevivePanel.h"
#include "game/match/screens/UIIngameManager.h"
#include "support/GameWorld.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <string>

namespace {

TEST(ScreensOnScreenTest, TheReviveOfferShowsOverTheBattleWithTheBossBar) {
    const std::filesystem::path build(ZENTRIX_BUILD_DIR);
    const std::filesystem::path out = build / "revive_panel.png";
    const std::filesystem::path data = build / "revive_panel_data";
    std::filesystem::remove(out);
    std::filesystem::remove_all(data);
    engine::LaunchOptions options;
    options.headless = true;
    options.frames = 60 * 5;
    options.screenshotPath = out.string();
    options.dataDir = data.string();
    options.assetsDir = (std::filesystem::path(ZENTRIX_SOURCE_DIR) / "assets").string();
    options.seed = 3;
    auto runtime = engine::Runtime::Create(options, "zentrix");
    ASSERT_NE(runtime, nullptr);
    engine::World& world = runtime->app().world();
    game::RegisterGameComponents(world.components());
    const char* names[] = {"Loader", "Home", "Ingame"};
    for (int index = 0; index < 3; ++index) {
        const std::string path = std::string("Scenes/") + names[index];
        world.scenes().Register(index, names[index], [path](engine::World& w, const engine::Scene&) {
            w.templates().InstantiateScene(path);
        });
    }
    game::LaunchBattle battle{2, game::EnumDefine::IDGameMode::Easy};
    world.services().Set<game::LaunchBattle>(battle);
    int frame = 0;
    bool revive = false;
    runtime->app().AddStageCallback(engine::FrameStage::Update, runtime->app().NewHookOwner(), [&](const engine::Time&) {
        if (world.scenes().activeScene().buildIndex != 2) return;
        ++frame;
        if (frame == 30) {
            if (game::IBossHpBar* bar = game::IBossHpBar::Find()) {
                bar->Init(1.0f);
                bar->UpDateInfo(0.6f);
            }
            if (engine::SceneObject* small = world.templates().Instantiate("Prefabs/Effects/HpBarInGame")) {
                small->transform().SetPosition({-2.5f, -6.3f, 0.0f});
                small->transform().SetLocalScale({2.0f, 2.0f, 1.0f});
                if (auto* hp = small->GetComponent<game::HpBarInGame>()) hp->SetSize(0.35f);
            }
        }
        if (frame == 120) {
            game::ItemsDatastageSave& save = *game::ManagerData::Instance()->dataSave;
            save.AddItemSoftData(game::EnumDefine::IDItem::Gem, 50, "test", false);
            game::ManagerGame::Instance()->PlayerOnDeath();
        }
        if (game::UIIngameManager* stack = game::UIIngameManager::Instance())
            revive = dynamic_cast<game::RevivePanel*>(stack->GetFrameActiveOnTop()) != nullptr;
    });
    world.scenes().LoadScene(0);
    EXPECT_EQ(runtime->Run(), 0);
    EXPECT_TRUE(revive);
    EXPECT_TRUE(std::filesystem::exists(out));
    const std::string texts = engine::UiDump::Collect(world).dump();
    EXPECT_NE(texts.find("REVIVE <color=#22a8e5>1/3</color>"), std::string::npos);
    EXPECT_NE(texts.find("BOSS"), std::string::npos);
    world.services().Remove<game::LaunchBattle>();
}

// The wave banner slides across and rests beside the screen. A landscape window shows more
// than the reference width, so a banner parked one reference width away would sit on screen
// for the whole battle. Played as the program runs, since the window's shape reaches the
// canvases through the battle camera.
TEST(ScreensOnScreenTest, TheWaveBannerIsOnlySeenWhileItSlidesInEveryWindowShape) {
    struct Shape { int width, height; };
    for (const Shape shape : {Shape{540, 960}, Shape{960, 540}, Shape{1280, 540}}) {
        SCOPED_TRACE(std::to_string(shape.width) + "x" + std::to_string(shape.height));
        const engine::LaunchOptions options = zxtest::HeadlessRun("wave_banner", 60 * 10, shape.width, shape.height);
        auto runtime = zxtest::GameRuntime(options);
        ASSERT_NE(runtime, nullptr);
        runtime->prefs().SetString(game::ItemsDatastageSave::kKey, R"({"tutorialDatastage": {"curTutorial": 100}})");
        engine::World& world = runtime->app().world();
        game::LaunchBattle battle{2, game::EnumDefine::IDGameMode::Easy};
        world.services().Set<game::LaunchBattle>(battle);
        int seen = 0, run = 0, longestRun = 0, firstSeen = -1, frame = 0;
        runtime->app().AddStageCallback(engine::FrameStage::Update, runtime->app().NewHookOwner(), [&](const engine::Time&) {
            if (world.scenes().activeScene().buildIndex != 2) return;
            ++frame;
            if (engine::UiDump::Collect(world).dump().find("UIIngamePage/RectWave\"") != std::string::npos) {
                ++seen;
                if (firstSeen < 0) firstSeen = frame;
                longestRun = std::max(longestRun, ++run);
            } else {
                run = 0;
            }
        });
        world.scenes().LoadScene(0);
        EXPECT_EQ(runtime->Run(), 0);
        // The first wave's banner came and went: in, hold and out take 1.8 s, about 108 frames.
        EXPECT_GT(seen, 0);
        EXPECT_GT(firstSeen, 1);
        EXPECT_LE(longestRun, 120);
        world.services().Remove<game::LaunchBattle>();
    }
}

}  // namespace
