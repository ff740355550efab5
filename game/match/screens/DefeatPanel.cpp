/*
 * Shows the result of a lost battle and offers the ways out. Defeat pauses the match and fills the
 * texts and the progress bar once from the match and wave managers; the button handlers then leave
 * through EndScreens, which takes care of sound, ads and scene change.
 */
#include "game/match/screens/DefeatPanel.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/enemies/waves/ManagerEnemies.h"
#include "game/match/ManagerGame.h"
#include "game/match/screens/BattleTexts.h"
#include "game/match/screens/EndScreens.h"
#include "game/services/ads/ManagerAds.h"

namespace game {

void DefeatPanel::OnInitialize(HUD* hud) {
    Frame::OnInitialize(hud);
    if (btnReplay_) btnReplay_->AddListener(this, &DefeatPanel::ButtonReplay);
    if (btnMap_) btnMap_->AddListener(this, &DefeatPanel::ButtonMap);
    if (btnUpgrade_) btnUpgrade_->AddListener(this, &DefeatPanel::ButtonUpgrade);
}

void DefeatPanel::Defeat() {
    ManagerGame* match = ManagerGame::Instance();
    if (match == nullptr) return;
    match->PauseGame(true);
    EndScreens::PlayEndSound(false);
    ManagerEnemies* enemies = ManagerEnemies::Current();
    // The wave manager's own count is preferred; the match's stored wave stands in when there is
    // none.
    const int wave = enemies != nullptr ? enemies->CurLevelWave() : match->curLevelWave;
    if (txtLevelMode_)
        txtLevelMode_->SetText(BattleTexts::LevelLine(match->idGameType, match->levelSelected,
                                                      BattleTexts::ModeName(match->idGameMode), wave));
    // One fraction drives both displays, so 0.5 fills half the bar and reads "50%". Without a wave
    // manager both show zero.
    const float p = enemies != nullptr ? enemies->GetPercentProcess() : 0.0f;
    if (imgProcess_) imgProcess_->SetFillAmount(p);
    if (txtPercent_) txtPercent_->SetText(BattleTexts::Percent(p));
}

void DefeatPanel::ButtonReplay() {
    ManagerGame* match = ManagerGame::Instance();
    if (match == nullptr) return;
    // The 3 applies only outside endless and boss battles, which give 6 and 5 for this button and
    // for ButtonMap alike.
    EndScreens::Leave(BattleTexts::DefeatPage(match->idGameType, 3), "REPLAY", false);
}

void DefeatPanel::ButtonMap() {
    ManagerGame* match = ManagerGame::Instance();
    if (match == nullptr) return;
    // The empty placement makes Leave skip the interstitial.
    EndScreens::Leave(BattleTexts::DefeatPage(match->idGameType, 2), "", false);
}

void DefeatPanel::OnReplay() {
    if (ManagerAds* ads = ManagerAds::Instance()) ads->ShowAdsIntersitial("REPLAY");
    EndScreens::Replay("DefeatPanel");
}

void DefeatPanel::ButtonUpgrade() { EndScreens::Leave(1, "UPGRADE", false); }

}  // namespace game
