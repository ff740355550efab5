// The glyphs the first scene drew on its first frames are listed in the data folder, and the
// next start's loader renders them while it waits: the scene's first draw finds them made.
#include "engine/app/LaunchOptions.h"
#include "engine/app/Runtime.h"
#include "engine/core/Application.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/render/components/RenderSystem.h"
#include "engine/text/GlyphCache.h"
#include "game/match/GameProgram.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

namespace {

std::unique_ptr<engine::Runtime> Start(const std::filesystem::path& data) {
    engine::LaunchOptions options;
    options.headless = true;
    options.dataDir = data.string();
    options.assetsDir = (std::filesystem::path(ZENTRIX_SOURCE_DIR) / "assets").string();
    options.seed = 5;
    auto runtime = engine::Runtime::Create(options, "zentrix");
    if (!runtime) return nullptr;
    game::GameProgram::Register(*runtime);
    runtime->app().world().scenes().LoadScene(game::GameProgram::kLoaderScene);
    return runtime;
}

// Runs frames until the loader has entered the next scene, before that scene's first draw.
bool RunToEntered(engine::Runtime& runtime) {
    engine::World& world = runtime.app().world();
    for (int frame = 0; frame < 600; ++frame) {
        if (world.scenes().activeScene().buildIndex != game::GameProgram::kLoaderScene) return true;
        runtime.app().RunFrame();
    }
    return false;
}

}  // namespace

TEST(StartupGlyphs, TheLoaderRendersTheGlyphsTheFirstSceneDrewAtTheLastStart) {
    const std::filesystem::path data = std::filesystem::path(ZENTRIX_BUILD_DIR) / "startup_glyphs_data";
    std::filesystem::remove_all(data);
    // A new player: the loader enters the first battle, whose first frames list their glyphs.
    std::vector<engine::GlyphKey> listed;
    {
        auto first = Start(data);
        ASSERT_NE(first, nullptr);
        ASSERT_TRUE(RunToEntered(*first));
        const int entered = first->app().world().scenes().activeScene().buildIndex;
        for (int frame = 0; frame < 3; ++frame) first->app().RunFrame();
        engine::RenderSystem* render = engine::RenderSystem::Find(first->app().world());
        ASSERT_NE(render, nullptr);
        listed = render->glyphs().AskedBefore(game::GameProgram::SceneName(entered));
    }
    ASSERT_FALSE(listed.empty());

    // The next start: when the scene is in place, before anything of it is drawn, every listed
    // glyph is made already.
    auto next = Start(data);
    ASSERT_NE(next, nullptr);
    engine::RenderSystem* render = engine::RenderSystem::Find(next->app().world());
    ASSERT_NE(render, nullptr);
    std::size_t missing = listed.size() + 1;
    next->app().world().scenes().AddSceneLoadedCallback([&](const engine::Scene& scene) {
        if (scene.buildIndex == game::GameProgram::kLoaderScene) return;
        const std::size_t made = render->glyphs().GlyphCount();
        for (const engine::GlyphKey& key : listed) (void)render->glyphs().Get(key);
        missing = render->glyphs().GlyphCount() - made;
    });
    ASSERT_TRUE(RunToEntered(*next));
    EXPECT_EQ(missing, 0u);
    next.reset();
    std::filesystem::remove_all(data);
}
