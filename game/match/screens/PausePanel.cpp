#include "game/match/screens/PausePanel.h"

#include "engine/ui/Text.h"
#include "game/data/ItemsDatastageSave.h"
#include "game/data/ManagerData.h"
#include "game/framework/Logs.h"
#include "game/match/ManagerGame.h"
#include "game/services/SFXInGame.h"

namespace game {

void PausePanel::OnInitialize(HUD* hud) {
    Frame::OnInitialize(hud);
    if (btnHome_) btnHome_->AddListener(this, &PausePanel::ButtonHome);
    if (btnResume_) btnResume_->AddListener(this, &PausePanel::ButtonResume);
}

void PausePanel::OnShow(FrameCallback onCompleted, bool instant) {
    Frame::OnShow(std::move(onCompleted), instant);
    if (ManagerGame* match = ManagerGame::Instance()) match->PauseGame(true);
}

void PausePanel::SetText(const std::string& text) {
    if (txtLevel_) txtLevel_->SetText(text);
}

void PausePanel::ButtonResume() {
    if (SFXInGame* sfx = SFXInGame::Instance()) sfx->PlaySound(0);
    if (ManagerGame* match = ManagerGame::Instance()) match->PauseGame(false);
    Hide();
}

void PausePanel::ButtonHome() {
    if (SFXInGame* sfx = SFXInGame::Instance()) sfx->PlaySound(0);
    // The endless confirmation ("Are you sure?") comes with the popup dialog.
    OnHome();
}

void PausePanel::OnHome() {
    ManagerGame* match = ManagerGame::Instance();
    if (match == nullptr) return;
    const bool firstBattle = match->GetIDTutorial() == EnumDefine::IDTutorial::Ingame;
    match->BackHome(match->idGameType == EnumDefine::IDGameType::Endless ? 6 : 0);
    ManagerData* data = ManagerData::Instance();
    if (firstBattle && data != nullptr && data->dataSave != nullptr) data->dataSave->TutorialDatastage().UpTutorial();
}

}  // namespace game
