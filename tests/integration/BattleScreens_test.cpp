// A battle ends on its screens: the victory and defeat panels open over the overlay and each
// exit leaves its page code for the home scene, then loads it.
#include "StartupFixture.h"

#include "engine/time/Time.h"
#include "game/match/IDScene.h"
#include "game/match/ManagerGame.h"
#include "game/match/screens/DefeatPanel.h"
#include "game/match/screens/PausePanel.h"
#include "game/match/screens/UIIngameManager.h"
#include "game/match/screens/UIIngamePage.h"
#include "game/match/screens/VictoriaPanel.h"

using game::IDScene;

namespace {

// Starts each test in a running battle, reached through the real start-up and not by loading the
// battle scene directly.
class BattleScreensTest : public zxtest::StartupFixture {
protected:
    game::UIIngameManager* EnterBattle() {
        clock->Set(engine::TicksFromCivil({2026, 3, 14, 10, 0, 0}));
        world.scenes().LoadScene(0);
        Seconds(2.0);  // a fresh save enters the first battle
        EXPECT_EQ(ActiveScene(), static_cast<int>(IDScene::Ingame));
        game::UIIngameManager* stack = game::UIIngameManager::Instance();
        EXPECT_NE(stack, nullptr);
        // The checks here do not stop the function, because gtest's ASSERT macros need a void
        // return. The null guard is therefore needed, and callers assert on the result.
        if (stack != nullptr) {
            EXPECT_NE(stack->GetActiveFrame<game::UIIngamePage>(), nullptr) << "the overlay is open";
        }
        return stack;
    }
};

TEST_F(BattleScreensTest, AWinClaimsAndLeavesByTheMapForTheCampaignPage) {
    game::UIIngameManager* stack = EnterBattle();
    ASSERT_NE(stack, nullptr);
    stack->OnVictoria();
    auto* panel = stack->GetFrameActiveOnTop<game::VictoriaPanel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->claimed());
    panel->ButtonMap();
    // Leaving by the map claims the reward by itself, with no separate claim press.
    EXPECT_TRUE(panel->claimed());
    // Checked before any frame runs: the page code must be in place before the home scene loads
    // and can read it.
    EXPECT_EQ(game::ManagerGame::Instance()->pageBackHome, 2);
    Seconds(2.0);
    EXPECT_EQ(ActiveScene(), static_cast<int>(IDScene::Home));
}

TEST_F(BattleScreensTest, ADefeatFreezesTheBattleAndItsMapExitRestoresTime) {
    game::UIIngameManager* stack = EnterBattle();
    ASSERT_NE(stack, nullptr);
    stack->OnDEFEATED();
    auto* panel = stack->GetFrameActiveOnTop<game::DefeatPanel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(world.time().timeScale(), 0.0f);
    panel->ButtonMap();
    // Time is restored by the button itself, ahead of the scene change, so the home scene does not
    // start frozen.
    EXPECT_EQ(world.time().timeScale(), 1.0f);
    EXPECT_EQ(game::ManagerGame::Instance()->pageBackHome, 2);
    Seconds(2.0);
    EXPECT_EQ(ActiveScene(), static_cast<int>(IDScene::Home));
}

TEST_F(BattleScreensTest, PauseFreezesUntilResumed) {
    game::UIIngameManager* stack = EnterBattle();
    ASSERT_NE(stack, nullptr);
    stack->GetFrame<game::UIIngamePage>()->ButtonPause();
    auto* pause = stack->GetFrameActiveOnTop<game::PausePanel>();
    ASSERT_NE(pause, nullptr);
    EXPECT_EQ(world.time().timeScale(), 0.0f);
    pause->ButtonResume();
    EXPECT_EQ(world.time().timeScale(), 1.0f);
    // Pausing is held in two places, the time scale and this flag, and resuming has to reset both.
    EXPECT_FALSE(game::ManagerGame::Instance()->isPause);
}

}  // namespace
