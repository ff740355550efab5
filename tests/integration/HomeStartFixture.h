#pragma once
// Start-up run to the home scene with a profile at a given tutorial step and unlocked level, on
// the fixture's fixed morning (14 March 2026, 10:00), the home page's start-up queue cleared
// before and after.
#include "integration/StartupFixture.h"

#include "game/data/items/ItemsDatastageSave.h"
#include "game/data/saves/PlayerInfo.h"
#include "game/home/homepage/HomePage.h"
#include "game/home/routing/UIHomeManager.h"

#include <string>

namespace zxtest {

class HomeStartFixture : public StartupFixture {
protected:
    void StartHome(int tutorial, int levelUnlock) {
        game::HomePage::ResetStartupQueue();
        SaveTutorialStep(tutorial);
        prefs.SetString(game::PlayerInfo::kKey, R"({"levelUnlock": )" + std::to_string(levelUnlock) + "}");
        world.scenes().LoadScene(0);
        Seconds(3.0);
        ASSERT_EQ(ActiveScene(), 1);
        home = game::UIHomeManager::Current();
        ASSERT_NE(home, nullptr);
    }
    void TearDown() override {
        game::HomePage::ResetStartupQueue();
        StartupFixture::TearDown();
    }

    game::UIHomeManager* home = nullptr;
};

}  // namespace zxtest
