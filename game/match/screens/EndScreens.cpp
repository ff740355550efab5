/*
 * The common exit steps of the battle screens, built on the match, ad, sound and popup singletons.
 * Leave goes to a home page, Replay restarts the battle scene, and ShowYesOnly puts a question in
 * front of such a step.
 */
#include "game/match/screens/EndScreens.h"

#include "game/data/saves/ManagerData.h"
#include "game/framework/pages/HUDPopup.h"
#include "game/framework/console/Logs.h"
#include "game/home/dialogs/ConfirmPage.h"
#include "game/match/IDScene.h"
#include "game/match/ManagerGame.h"
#include "game/match/ManagerScene.h"
#include "game/services/ads/ManagerAds.h"
#include "game/services/audio/SFXInGame.h"

namespace game::EndScreens {

void PlayEndSound(bool victory) {
    SFXInGame* sfx = SFXInGame::Instance();
    if (sfx == nullptr) return;
    if (victory) sfx->PlayVictory(1.0f);
    else sfx->PlayLose(1.0f);
}

// Levels count from zero, so 4 is the fifth level. With levelUnlock also 4 the result is
// "PASSLV5"; with levelUnlock 7 the fifth level keeps the given placement.
std::string_view AdsPlacement(std::string_view placement, int levelSelected, int levelUnlock) {
    if (levelSelected == 4 && levelUnlock == levelSelected) return "PASSLV5";
    return placement;
}

void Leave(int page, std::string_view placement, bool victory) {
    if (SFXInGame* sfx = SFXInGame::Instance()) sfx->PlaySound(0);
    ManagerGame* match = ManagerGame::Instance();
    if (match == nullptr) return;
    if (!placement.empty()) {
        ManagerData* data = ManagerData::Instance();
        // Without save data the unlock level counts as 0, which can never match the 4 that PASSLV5
        // needs.
        const int unlock = data != nullptr ? data->playerInfo.LevelUnlock() : 0;
        if (ManagerAds* ads = ManagerAds::Instance())
            ads->ShowAdsIntersitial(victory ? AdsPlacement(placement, match->levelSelected, unlock) : placement);
    }
    match->BackHome(page);
}

bool Replay(std::string_view location) {
    ManagerGame* match = ManagerGame::Instance();
    // The set-up must succeed before the pause is lifted and the scene loaded; on failure the
    // match stays paused as it was.
    if (match == nullptr || !match->SetUpReplayLevel(location, match->ReplayEnergy())) return false;
    match->PauseGame(false);
    if (ManagerScene* scenes = ManagerScene::Instance()) scenes->Load(IDScene::Ingame);
    return true;
}

// On false, onYes is dropped without being run, so the caller must carry on by itself, as
// PausePanel::ButtonHome does.
bool ShowYesOnly(const std::string& title, const std::string& content, engine::Color color,
                 std::function<void()> onYes) {
    HUDPopup* popup = HUDPopup::Instance();
    ConfirmPage* confirm = popup != nullptr ? popup->Show<ConfirmPage>() : nullptr;
    if (confirm == nullptr) {
        Logs::LogError("[BattleScreens] No confirm dialog on the popup stack for '" + title + "'");
        return false;
    }
    confirm->SetTitle(title)->SetContent(content, color)->SetButtonYes(std::move(onYes), "YES")->SetButtonNo(false, {}, "NO");
    return true;
}

}  // namespace game::EndScreens
