// Scene registry, loading with an activation hold, persistent objects.
#include "engine/core/Application.h"
#include "engine/core/SceneManager.h"
#include "engine/log/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

// Loads scenes at once and over several frames, and checks which objects outlive a load. The
// fixture registers three builders, each making a root with a component that bumps a shared
// counter in OnDestroy, plus one child. A loaded callback appends every scene's name to a list.
// The tests read the counter, the list and lookups in the World to tell what was unloaded, what
// was built and when.
struct Marker : Component {
    int* destroyed = nullptr;
    void OnDestroy() override {
        if (destroyed) ++*destroyed;
    }
};

struct ScenesFixture : ::testing::Test {
    // Declared before app so that it outlives it: members are destroyed in reverse order, and a
    // Marker still alive then holds a pointer to this counter.
    int destroyed = 0;
    std::vector<std::string> loaded;
    Application app;
    World& world = app.world();
    SceneManager& scenes = world.scenes();

    void SetUp() override {
        for (auto [index, name] : {std::pair{0, "Loader"}, std::pair{1, "Home"}, std::pair{2, "Ingame"}}) {
            // The name is copied into the closure, which runs after the loop variables are gone.
            scenes.Register(index, name, [this, n = std::string(name)](World& w, const Scene& scene) {
                EXPECT_EQ(scene.name, n);
                w.CreateObject(n + " root").AddComponent<Marker>().destroyed = &destroyed;
                w.CreateObject("child", w.Find(n + " root"));
            });
        }
        scenes.AddSceneLoadedCallback([this](const Scene& s) { loaded.push_back(s.name); });
    }
};

TEST_F(ScenesFixture, LoadingKeepsPersistentObjectsAndUnloadsTheRest) {
    ASSERT_TRUE(scenes.LoadScene(0));
    SceneObject& keeper = world.CreateObject("Keeper");
    SceneObject& keeperChild = world.CreateObject("KeeperChild", &keeper);
    world.DontDestroyOnLoad(keeperChild);  // applies to the root
    Ref<SceneObject> loaderRoot = world.Find("Loader root");
    ASSERT_TRUE(loaderRoot);
    EXPECT_EQ(loaderRoot->scene().name, "Loader");
    EXPECT_FALSE(loaderRoot->persistent());

    ASSERT_TRUE(scenes.LoadScene(1));
    EXPECT_FALSE(loaderRoot);
    // Only the Loader root carried a Marker; its child and the two keepers have none.
    EXPECT_EQ(destroyed, 1);
    EXPECT_NE(world.Find("Keeper"), nullptr);
    EXPECT_TRUE(keeperChild.persistent());
    EXPECT_EQ(keeper.scene().name, "DontDestroyOnLoad");
    ASSERT_NE(world.Find("Home root"), nullptr);
    EXPECT_EQ(world.Find("Home root")->scene().buildIndex, 1);
    EXPECT_EQ(scenes.activeScene().name, "Home");
    // A child moved out of a persistent root becomes a root of the same scene.
    keeperChild.transform().SetParent(nullptr);
    EXPECT_TRUE(keeperChild.persistent());
    EXPECT_EQ(loaded, (std::vector<std::string>{"Loader", "Home"}));
    // Keeper, KeeperChild now that it has left its parent, and Home root.
    EXPECT_EQ(world.rootCount(), 3u);
}

TEST_F(ScenesFixture, AsyncLoadHoldsAtNinetyPercentUntilActivationIsAllowed) {
    scenes.LoadScene(0);
    int prepareCalls = 0;
    // Takes the place of the builder SetUp gave index 2, and adds a preparation step that reports
    // 0.25, 0.5, 0.75 and 1 on successive calls.
    scenes.Register(2, "Ingame",
                    [](World& w, const Scene&) { w.CreateObject("Ingame root"); },
                    [&prepareCalls] { return ++prepareCalls / 4.0f; });  // four frames of preparation
    auto op = scenes.LoadSceneAsync("Ingame");
    op->SetAllowSceneActivation(false);
    std::vector<float> progress;
    for (int i = 0; i < 6; ++i) {
        app.RunFrame();
        progress.push_back(op->progress());
    }
    // Preparation fills the first nine tenths: 0.25 * 0.9 = 0.225 after one frame, 0.9 after four.
    // The last two frames stay there because activation is held.
    const float expected[] = {0.225f, 0.45f, 0.675f, 0.9f, 0.9f, 0.9f};
    for (int i = 0; i < 6; ++i) EXPECT_NEAR(progress[static_cast<std::size_t>(i)], expected[i], 1e-6f) << "frame " << i;
    EXPECT_FALSE(op->isDone());
    EXPECT_NE(world.Find("Loader root"), nullptr);
    // Six frames ran, but preparation is not asked again once it has reported 1.
    EXPECT_EQ(prepareCalls, 4);

    op->SetAllowSceneActivation(true);
    app.RunFrame();
    EXPECT_TRUE(op->isDone());
    EXPECT_FLOAT_EQ(op->progress(), 1.0f);
    EXPECT_EQ(op->scene().buildIndex, 2);
    EXPECT_EQ(world.Find("Loader root"), nullptr);
    EXPECT_NE(world.Find("Ingame root"), nullptr);
    EXPECT_EQ(loaded.back(), "Ingame");
}

TEST_F(ScenesFixture, UnknownScenesFailWithAnError) {
    LogCapture capture;
    auto op = scenes.LoadSceneAsync(9);
    // A failed load counts as done, so code waiting on isDone() does not wait forever.
    EXPECT_TRUE(op->isDone());
    EXPECT_TRUE(op->failed());
    EXPECT_FALSE(scenes.LoadScene(9));
    EXPECT_TRUE(scenes.LoadSceneAsync("Nowhere")->failed());
    EXPECT_TRUE(capture.Contains("no scene is registered at build index 9"));
    EXPECT_TRUE(capture.Contains("'Nowhere'"));
}

}  // namespace
