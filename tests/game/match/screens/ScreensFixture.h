#pragma once
// A battle entered through the real start-up: the loader takes campaign level 2 (easy) of a
// player past the first battle, with the ad stand-in in a chosen mode. Frames also run the ad
// stand-in, as the program's loop does.
#include "integration/StartupFixture.h"

#include "engine/platform/SimulatedAdNetwork.h"
#include "game/data/items/ItemsDatastageSave.h"
#include "game/data/saves/ManagerData.h"
#include "game/match/LaunchBattle.h"
#include "game/match/ManagerGame.h"
#include "game/framework/pages/HUDPopup.h"
#include "game/match/screens/ConfirmPage.h"
#include "game/match/screens/UIIngameManager.h"

#include <string>
#include <string_view>
#include <vector>

namespace zxscreens {

class ScreensFixture : public zxtest::StartupFixture {
protected:
    game::LaunchBattle battle{2, game::EnumDefine::IDGameMode::Easy};

    void UseAds(std::string_view mode, bool autoClose = true) { StartupFixture::UseAds(mode, autoClose, 0.1); }

    // Into the battle; `tutorial` is the saved tutorial step (100: all done).
    game::UIIngameManager* EnterBattle(int tutorial = 100, bool launch = true) {
        SaveTutorialStep(tutorial);
        if (launch) world.services().Set<game::LaunchBattle>(battle);
        world.scenes().LoadScene(0);
        Play(2.5);
        EXPECT_EQ(ActiveScene(), 2);
        return game::UIIngameManager::Instance();
    }

    game::ItemsDatastageSave& Save() { return *game::ManagerData::Instance()->dataSave; }
    game::ManagerGame& Match() { return *game::ManagerGame::Instance(); }
    int Owned(game::EnumDefine::IDItem id) {
        const game::ItemSaveData* item = Save().GetItemData(id);
        return item != nullptr ? item->Amount() : 0;
    }
    void SetOwned(game::EnumDefine::IDItem id, int amount) { Save().AddItemSoftData(id, amount - Owned(id), "test", false); }

    template <class T>
    T* Top() {
        game::UIIngameManager* stack = game::UIIngameManager::Instance();
        return stack != nullptr ? dynamic_cast<T*>(stack->GetFrameActiveOnTop()) : nullptr;
    }
    // The confirm dialog on the popup layer, checked to say `title` and `content` with Yes only.
    game::ConfirmPage* YesOnlyConfirm(std::string_view title, std::string_view content) {
        auto* confirm = game::HUDPopup::Instance()->GetFrame<game::ConfirmPage>();
        if (confirm == nullptr) {
            ADD_FAILURE() << "no confirm dialog for \"" << title << "\"";
            return nullptr;
        }
        EXPECT_EQ(confirm->Title(), title);
        EXPECT_EQ(confirm->Content(), content);
        EXPECT_FALSE(confirm->NoShown());
        return confirm;
    }
    // The squad is lost with `gems` gems owned: the battle screen on top half a second later, as a T.
    template <class T>
    T* LoseSquad(int gems) {
        SetOwned(game::EnumDefine::IDItem::Gem, gems);
        Match().PlayerOnDeath();
        Play(0.5);
        return Top<T>();
    }

    void TearDown() override {
        StartupFixture::TearDown();
        world.services().Remove<engine::AdNetwork>();
        world.services().Remove<game::LaunchBattle>();
    }
};

}  // namespace zxscreens
