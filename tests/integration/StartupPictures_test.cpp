// A new player's first start enters the first battle with nothing kept from an earlier start:
// the loader rasterises the battle's world pictures while it waits, whichever backdrop the
// battle then picks, so the battle's first frame only draws them.
#include "engine/app/LaunchOptions.h"
#include "engine/app/Runtime.h"
#include "engine/core/Application.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/render/TextureCache.h"
#include "engine/render/components/RenderSystem.h"
#include "game/match/GameProgram.h"
#include "game/match/scenery/BackGround.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <set>
#include <string>

namespace {

std::unique_ptr<engine::Runtime> Start(const std::filesystem::path& data, std::uint64_t seed) {
    engine::LaunchOptions options;
    options.headless = true;
    options.dataDir = data.string();
    options.assetsDir = (std::filesystem::path(ZENTRIX_SOURCE_DIR) / "assets").string();
    options.seed = seed;
    auto runtime = engine::Runtime::Create(options, "zentrix");
    if (!runtime) return nullptr;
    game::GameProgram::Register(*runtime);
    runtime->app().world().scenes().LoadScene(game::GameProgram::kLoaderScene);
    return runtime;
}

}  // namespace

// Starts with seeds that pick different backdrops, each a first one (an empty data folder).
TEST(StartupPictures, TheFirstBattleFrameFindsItsPicturesMadeWhicheverBackdropItPicks) {
    std::set<std::string> picked;
    for (const std::uint64_t seed : {1u, 2u, 3u, 4u, 5u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const std::filesystem::path data = std::filesystem::path(ZENTRIX_BUILD_DIR) / "startup_pictures_data";
        std::filesystem::remove_all(data);
        auto runtime = Start(data, seed);
        ASSERT_NE(runtime, nullptr);
        engine::World& world = runtime->app().world();
        for (int frame = 0; frame < 600 && world.scenes().activeScene().buildIndex == game::GameProgram::kLoaderScene; ++frame)
            runtime->app().RunFrame();
        ASSERT_EQ(world.scenes().activeScene().buildIndex, game::GameProgram::kIngameScene);

        // The battle's first frame: it picks its backdrop and draws its world for the first time.
        const int before = runtime->textures().RasterCount();
        runtime->app().RunFrame();
        EXPECT_EQ(runtime->textures().RasterCount(), before) << "the first battle frame rasterised pictures";
        const auto* backdrops = world.FindObjectOfType<game::BackgroundInGameController>();
        ASSERT_NE(backdrops, nullptr);
        ASSERT_NE(backdrops->Current(), nullptr);
        picked.insert(backdrops->Current()->gameObject().name());
        // What it drew is at the size the loader made it: the frame after rasterises nothing either.
        runtime->app().RunFrame();
        EXPECT_EQ(runtime->textures().RasterCount(), before) << "the second battle frame rasterised pictures";
        runtime.reset();
        std::filesystem::remove_all(data);
    }
    // The seeds do pick more than one backdrop, so the loader did not just guess the one.
    EXPECT_GE(picked.size(), 2u);
}
