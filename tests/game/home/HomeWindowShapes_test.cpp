// The home page as the program draws it in a portrait and a landscape window: the equipment grid
// waits out of sight until a slot is tapped, and the bottom bar's tabs reach both edges.
#include "engine/app/LaunchOptions.h"
#include "engine/app/Runtime.h"
#include "engine/core/Application.h"
#include "engine/core/SceneManager.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/ui/UiDump.h"
#include "game/data/items/ItemsDatastageSave.h"
#include "support/GameWorld.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <string>

namespace {

// Each window shape gets its own runtime and save, runs until the program ends by itself, and is
// then judged from the dump of the widgets rather than from pixels.
TEST(HomeWindowShapes, TheGridRestsOutOfSightAndTheTabsSpanTheScreen) {
    struct Shape { int width, height; };
    for (const Shape shape : {Shape{540, 960}, Shape{960, 540}, Shape{1280, 540}}) {
        SCOPED_TRACE(std::to_string(shape.width) + "x" + std::to_string(shape.height));
        const engine::LaunchOptions options = zxtest::HeadlessRun("home_shapes", 240, shape.width, shape.height);
        auto runtime = zxtest::GameRuntime(options);
        ASSERT_NE(runtime, nullptr);
        // The save text goes into the preferences before scene 0 is loaded, so the scenes find it
        // when they read that key.
        runtime->prefs().SetString(game::ItemsDatastageSave::kKey, R"({"tutorialDatastage": {"curTutorial": 100}})");
        engine::World& world = runtime->app().world();
        world.scenes().LoadScene(0);
        EXPECT_EQ(runtime->Run(), 0);
        // In any other scene the equipment panel would be missing from the dump too, and its
        // absence below would prove nothing.
        ASSERT_EQ(world.scenes().activeScene().buildIndex, 1);

        const nlohmann::json dump = engine::UiDump::Collect(world);
        float tabsRight = 0.0f;
        int tabs = 0;
        for (const auto& canvas : dump["canvases"])
            for (const auto& widget : canvas["widgets"]) {
                const std::string path = widget["path"].get<std::string>();
                EXPECT_EQ(path.find("HomePage/EquipmentPanel"), std::string::npos) << path;
                // Two slashes keep the tab itself, as in UIHomeManager/BotPage/TabX, and drop its
                // children, whose paths have three or more.
                if (path.rfind("UIHomeManager/BotPage/Tab", 0) == 0 && std::count(path.begin(), path.end(), '/') == 2) {
                    ++tabs;
                    // The first and third numbers of the rect are added as left edge and width, so
                    // the maximum is the right edge of the last tab: 540 in a window 540 wide,
                    // give or take 2.
                    tabsRight = std::max(tabsRight, widget["rect"][0].get<float>() + widget["rect"][2].get<float>());
                }
            }
        EXPECT_GT(tabs, 0);
        EXPECT_NEAR(tabsRight, static_cast<float>(shape.width), 2.0f);
    }
}

}  // namespace
