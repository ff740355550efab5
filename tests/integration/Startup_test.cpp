// Start-up from the loader scene to the first scene of play, and scene changes through the
// scene loader: order and waits on a fixed frame clock, the tutorial road, the loading cover,
// the pools and the held activation.
#include "StartupFixture.h"

#include "engine/core/SceneLoadOperation.h"
#include "engine/core/SceneObject.h"
#include "game/data/items/ItemsDatastageSave.h"
#include "game/data/saves/ManagerData.h"
#include "game/framework/pools/PoolManager.h"
#include "game/match/LoadingPage.h"
#include "game/match/ManagerGame.h"
#include "game/match/ManagerScene.h"
#include "game/services/notifications/NotificationConsole.h"
#include "game/services/audio/SFX.h"
#include "game/services/analytics/Tracking.h"

#include <string>
#include <vector>

using namespace zxtest;
using game::IDScene;

namespace {

// Counts the frames it is updated in.
class UpdateProbe : public engine::Component {
public:
    int updates = 0;
    void Update() override { ++updates; }
};

class StartupTest : public StartupFixture {
protected:
    std::vector<std::string> servicesUp;

    // Loads the loader scene and listens to the loading page.
    game::LoadingPage& Boot() {
        // The listener goes on after the scene is loaded, which is early enough because the page
        // waits about one second before it announces a service. The names land in servicesUp in
        // the order they are announced.
        world.scenes().LoadScene(0);
        auto* page = world.FindObjectOfType<game::LoadingPage>(true);
        EXPECT_NE(page, nullptr);
        page->OnServiceReady().Add([this](std::string_view name) { servicesUp.emplace_back(name); });
        return *page;
    }
    void SaveTutorialStep(int step) {
        prefs.SetString(game::ItemsDatastageSave::kKey,
                        R"({"tutorialDatastage": {"curTutorial": )" + std::to_string(step) + "}}");
    }
};

TEST_F(StartupTest, ServicesComeUpInOrderAfterOneSecondAndTheTutorialRoadEntersTheBattle) {
    clock->Set(engine::TicksFromCivil({2026, 3, 14, 10, 0, 0}));
    Boot();
    // Just short of the one-second wait. The next 0.1 s brings the total to 1.05 s, so the two
    // checks close in on the moment from both sides.
    Seconds(0.95);
    EXPECT_TRUE(servicesUp.empty());
    EXPECT_FALSE(game::SFX::Initialized());
    EXPECT_FALSE(game::Tracking::Initialized());

    Seconds(0.1);
    const std::vector<std::string> order = {"SFX", "ManagerData", "Mediation", "Tracking", "NotificationConsole"};
    EXPECT_EQ(servicesUp, order);
    ASSERT_NE(game::ManagerData::Instance(), nullptr);
    EXPECT_TRUE(game::ManagerData::Instance()->Loaded());
    EXPECT_TRUE(game::SFX::Initialized());
    EXPECT_TRUE(game::Tracking::Initialized());
    EXPECT_TRUE(game::NotificationConsole::Initialized());

    Seconds(0.4);  // 1.45 s: still waiting
    EXPECT_EQ(ActiveScene(), 0);
    EXPECT_FALSE(world.scenes().loading());

    Seconds(0.1);  // 1.55 s: the battle scene, since a fresh save has the first tutorial pending
    EXPECT_EQ(ActiveScene(), static_cast<int>(IDScene::Ingame));
    // The list still holds five names after another half second of frames; a second announcement
    // of a service would have made it longer.
    EXPECT_EQ(servicesUp.size(), order.size()) << "the services come up once";
    game::ManagerGame* match = game::ManagerGame::Instance();
    ASSERT_NE(match, nullptr);
    EXPECT_EQ(match->levelSelected, -1);
    ASSERT_EQ(match->rewardsInGame.Datastage().size(), 2u);  // level 0, Easy: 100 coins and one booster
    EXPECT_EQ(match->rewardsInGame.Datastage()[0].IDItem(), game::IDItem::Coin);
    EXPECT_EQ(match->rewardsInGame.Datastage()[0].AmountMin(), 100);
    EXPECT_EQ(match->timeStartTutoria, clock->Now());
    // No match was set up on this road: the fresh values stand.
    EXPECT_EQ(match->idGameType, game::IDGameType::Normal);
    EXPECT_EQ(match->idGameMode, game::IDGameMode::Easy);
    EXPECT_EQ(match->countTimeRevive, 0);
    EXPECT_EQ(match->score, 0);
    ASSERT_NE(game::ManagerScene::Instance(), nullptr);
    EXPECT_FALSE(game::ManagerScene::Instance()->IsLoading());
    EXPECT_NE(world.Find("UIIngameManager"), nullptr);
    EXPECT_NE(world.Find("MainCamera"), nullptr);
}

// The saved tutorial step and the first scene of play it leads to.
struct FirstScene {
    int savedStep;
    IDScene expected;
};

// Each case runs as its own test with a fresh fixture, so one saved step can't leak into the next.
class FirstSceneTest : public StartupTest, public ::testing::WithParamInterface<FirstScene> {};

TEST_P(FirstSceneTest, TheSavedTutorialStepPicksTheFirstScene) {
    // The step is written before Boot so that start-up finds it when it reads the save.
    SaveTutorialStep(GetParam().savedStep);
    Boot();
    Seconds(1.55);
    const bool battle = GetParam().expected == IDScene::Ingame;
    EXPECT_EQ(ActiveScene(), static_cast<int>(GetParam().expected));
    // Level 3 is expected for steps 1, 3 and 100 alike, so it does not follow the saved step; only
    // the tutorial road leaves -1.
    EXPECT_EQ(game::ManagerGame::Instance()->levelSelected, battle ? -1 : 3);
    EXPECT_EQ(world.Find(battle ? "UIIngameManager" : "UIHomeManager") != nullptr, true);
}

// Steps 0 and 1 sit on either side of the switch from battle to home. Steps 3 and 100 check that
// later ones stay on the home side.
INSTANTIATE_TEST_SUITE_P(Steps, FirstSceneTest,
                         ::testing::Values(FirstScene{0, IDScene::Ingame}, FirstScene{1, IDScene::Home},
                                           FirstScene{3, IDScene::Home}, FirstScene{100, IDScene::Home}));

TEST_F(StartupTest, ShowingTheLoadingPageAgainRestartsTheWait) {
    game::LoadingPage& page = Boot();
    Seconds(0.8);
    // Hidden at 0.8 s, before the first wait is over. Had that wait kept running, the services
    // would have come up at 1.0 s and the list would not be empty at 1.7 s.
    page.Hide({}, true);
    page.Show({}, true);
    Seconds(0.9);  // 1.7 s from boot, 0.9 s from the new show
    EXPECT_TRUE(servicesUp.empty());
    Seconds(0.15);
    // 1.05 s after the new show. Five names means one round of services; ten would mean that both
    // waits had run out.
    EXPECT_EQ(servicesUp.size(), 5u);
    Seconds(0.5);
    EXPECT_NE(ActiveScene(), 0);
}

TEST_F(StartupTest, ASceneChangeCoversTheScreenHaltsTheOldSceneAndEmptiesThePools) {
    SaveTutorialStep(1);
    Boot();
    Seconds(1.6);
    ASSERT_EQ(ActiveScene(), static_cast<int>(IDScene::Home));

    // The pool builds its objects from this template, so it has to be in the map before the pool
    // is registered.
    templates["Prefabs/Test/Shot"] = nlohmann::json::parse(R"({"name": "Shot"})");
    game::PoolManager* pools = game::PoolManager::Instance();
    ASSERT_NE(pools, nullptr);
    pools->RegisterPool("Prefabs/Test/Shot", 2);
    engine::SceneObject* live = pools->Spawn("Prefabs/Test/Shot", nullptr, {0, 0, 0}, {1, 1, 1}, 0.0f, true);
    ASSERT_NE(live, nullptr);
    // The scene change destroys both objects, so they are followed through Ref, whose Get gives
    // null once the object is gone. The plain pointer and reference must not be used after that.
    engine::Ref<engine::SceneObject> liveRef(live);
    UpdateProbe& probe = world.CreateObject("Enemy").AddComponent<UpdateProbe>();
    engine::Ref<UpdateProbe> probeRef(probe);
    // Shows that the probe really is updated in the old scene. Otherwise the halted check below
    // would pass for a probe that never ran.
    Frames(2);
    ASSERT_GT(probe.updates, 0);

    game::ManagerScene* loader = game::ManagerScene::Instance();
    ASSERT_NE(loader, nullptr);
    loader->Load(IDScene::Ingame);
    EXPECT_TRUE(loader->IsLoading()) << "the cover shows at once";
    EXPECT_EQ(pools->SpawnedCount(), 0u);
    EXPECT_EQ(pools->IdleCount("Prefabs/Test/Shot"), 0u);
    // Taken after Load and before another frame runs, so a single update of the old scene during
    // the load shows up as a difference.
    const int updatesAtLoad = probe.updates;

    bool sawCoverDuringLoad = false;
    // The cap of 30 frames makes a load that never finishes fail the checks below instead of
    // hanging the test.
    for (int frame = 0; frame < 30 && loader->IsLoading(); ++frame) {
        if (UpdateProbe* still = probeRef.Get()) {
            EXPECT_EQ(still->updates, updatesAtLoad) << "the old scene is halted";
        }
        EXPECT_FALSE(liveRef.Get() != nullptr && liveRef->activeInHierarchy());
        // The loop body runs only while the cover is up, so finding another scene active here
        // proves that the cover came before the switch.
        if (ActiveScene() != static_cast<int>(IDScene::Ingame)) sawCoverDuringLoad = true;
        Frames(1);
    }
    EXPECT_TRUE(sawCoverDuringLoad);
    EXPECT_EQ(ActiveScene(), static_cast<int>(IDScene::Ingame));
    EXPECT_FALSE(loader->IsLoading()) << "the cover hides once the scene is in";
    EXPECT_EQ(liveRef.Get(), nullptr);
    EXPECT_EQ(probeRef.Get(), nullptr);
    EXPECT_EQ(game::ManagerScene::Instance(), loader) << "the loader survives the change";
}

TEST_F(StartupTest, LoadAsyncWithADelayHoldsActivationAndReportsProgressEveryFrame) {
    SaveTutorialStep(1);
    Boot();
    Seconds(1.6);
    ASSERT_EQ(ActiveScene(), static_cast<int>(IDScene::Home));
    game::ManagerScene* loader = game::ManagerScene::Instance();
    ASSERT_NE(loader, nullptr);

    std::vector<float> progress;
    int finished = 0;
    // The last argument is the delay of 2 s. Both callbacks write to locals by reference, so the
    // load has to end within this test, which the wait to 2.2 s sees to.
    auto op = loader->LoadAsync(static_cast<int>(IDScene::Ingame), [&](float p) { progress.push_back(p); },
                                [&] { ++finished; }, 2.0f);
    ASSERT_NE(op, nullptr);
    Seconds(1.9);
    EXPECT_EQ(ActiveScene(), static_cast<int>(IDScene::Home));
    EXPECT_FALSE(op->isDone());
    // At 60 frames a second, 1.9 s would give 114 reports; the bound of 110 leaves a little room
    // for rounding.
    EXPECT_GE(progress.size(), 110u);  // one report per frame end
    EXPECT_EQ(finished, 0);
    // 2.2 s in all, past the delay: activation is let go, the scene changes and the finish
    // callback runs exactly once.
    Seconds(0.3);
    EXPECT_EQ(ActiveScene(), static_cast<int>(IDScene::Ingame));
    EXPECT_EQ(finished, 1);
    ASSERT_FALSE(progress.empty());
    EXPECT_FLOAT_EQ(progress.back(), 1.0f);
}

}  // namespace
