#include "game/match/screens/VictoriaPanel.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/data/ItemsDatastageSave.h"
#include "game/data/ManagerData.h"
#include "game/framework/Logs.h"
#include "game/match/ManagerGame.h"
#include "game/match/screens/BattleTexts.h"
#include "game/match/screens/EndScreens.h"

#include <string>

namespace game {

using IDTutorial = EnumDefine::IDTutorial;
using IDGameType = EnumDefine::IDGameType;

void VictoriaPanel::OnInitialize(HUD* hud) {
    Frame::OnInitialize(hud);
    if (rewardsPanel_) rewardsPanel_->Initialize(3);
    SetShown(btnX2Rewards_.Get(), true);
    if (btnX2Rewards_) btnX2Rewards_->AddListener(this, &VictoriaPanel::ButtonX2Rewards);
    if (btnReplay_) btnReplay_->AddListener(this, &VictoriaPanel::ButtonReplay);
    if (btnMap_) btnMap_->AddListener(this, &VictoriaPanel::ButtonMap);
    if (btnNextLevel_) btnNextLevel_->AddListener(this, &VictoriaPanel::ButtonNextLevel);
    if (btnHome_) btnHome_->AddListener(this, &VictoriaPanel::ButtonHome);
}

void VictoriaPanel::SetShown(ButtonBase* button, bool shown) {
    if (button != nullptr) button->gameObject().SetActive(shown);
}

void VictoriaPanel::ShowRemain() {
    ManagerData* data = ManagerData::Instance();
    if (!txtRemainRewards_ || data == nullptr) return;
    txtRemainRewards_->SetText("Remain Time: " + std::to_string(data->playerInfo.AmountRewardVideoVictoria()) + "/" +
                               std::to_string(data->smallsData.TotalRewardVideoVictoria()));
}

void VictoriaPanel::OnVictoria() {
    ManagerGame* match = ManagerGame::Instance();
    if (match == nullptr) return;
    claimed_ = false;
    EndScreens::PlayEndSound(true);
    match->UpdateLevel();
    if (txtLevelMode_)
        txtLevelMode_->SetText(BattleTexts::VictoryLine(match->levelSelected, BattleTexts::ModeName(match->idGameMode)));
    curRewards_ = match->GetTotalRewardsEndGame().Copy();
    // Shown as the roll that is claimed on the way out.
    if (rewardsPanel_) rewardsPanel_->ShowRewards(curRewards_, kLocation, true, true);
    ShowRemain();

    ManagerData* data = ManagerData::Instance();
    const int levelCount = data != nullptr ? data->CampaignLevelCount() : 0;
    const bool lastLevel = match->levelSelected + 1 >= levelCount;
    if (match->idGameType == IDGameType::Normal && match->levelSelected < levelCount) {
        const IDTutorial step = match->GetIDTutorial();
        SetShown(btnMap_.Get(), true);
        const bool noTutorial = step == IDTutorial::TutorialFinish;
        SetShown(btnX2Rewards_.Get(), noTutorial);
        if (txtRemainRewards_) txtRemainRewards_->gameObject().SetActive(noTutorial);
        SetShown(btnNextLevel_.Get(), noTutorial && !lastLevel);
        if (noTutorial) return;
        if (step == IDTutorial::Ingame) {
            if (data != nullptr && data->dataSave != nullptr) data->dataSave->TutorialDatastage().UpTutorial();
            return;
        }
        // The tutorial gift page comes with the home screens; its step starts here all the same.
        match->StartTutorial(step);
        return;
    }
    if (match->idGameType == IDGameType::Boss || match->idGameType == IDGameType::Normal)
        SetShown(btnNextLevel_.Get(), false);
}

void VictoriaPanel::ClaimOnce() {
    if (claimed_) return;
    claimed_ = true;
    if (rewardsPanel_) {
        rewardsPanel_->ClaimRewards();
        return;
    }
    if (ManagerGame* match = ManagerGame::Instance()) match->SaveRewards(curRewards_, kLocation, true);
}

void VictoriaPanel::ButtonX2Rewards() {
    ManagerData* data = ManagerData::Instance();
    if (data == nullptr) return;
    if (data->playerInfo.AmountRewardVideoVictoria() <= 0) {
        Logs::Log("[VictoriaPanel] No Times");
        return;
    }
    // The rewarded video's price comes with the shop; the bonus is logged until then.
    Logs::Log("[VictoriaPanel] x2Rewards video (not in this build)");
}

void VictoriaPanel::ButtonHome() {
    ClaimOnce();
    EndScreens::Leave(0, "HOME", true);
}

void VictoriaPanel::ButtonMap() {
    ManagerGame* match = ManagerGame::Instance();
    if (match == nullptr) return;
    ClaimOnce();
    EndScreens::Leave(BattleTexts::VictoryMapPage(match->idGameType, match->pageBackHome), "HOME", true);
}

void VictoriaPanel::ButtonNextLevel() {
    ManagerGame* match = ManagerGame::Instance();
    if (match == nullptr) return;
    ClaimOnce();
    match->SetUpNextLevel();
    EndScreens::Leave(3, "NEXT", true);
}

void VictoriaPanel::ButtonReplay() {
    // The replay goes through the level's pre-battle page, which checks and spends its energy.
    ClaimOnce();
    EndScreens::Leave(3, "", true);
}

}  // namespace game
