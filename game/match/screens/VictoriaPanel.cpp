/*
 * Shows the result of a won battle and hands out its rewards once. OnVictoria updates the level,
 * copies the match's rewards into curRewards_ and sets the buttons by game type and tutorial step;
 * a tutorial step may open a gift page that sends the player home when it closes. The rewards stay
 * unclaimed while the panel is open, which lets the bonus purchase change them first. The home,
 * map, next and replay buttons and the gift page pass through ClaimOnce before they leave, with
 * claimed_ as the guard.
 */
#include "game/match/screens/VictoriaPanel.h"

#include "game/features/shop/ShopPopup.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/data/items/ItemsDatastageSave.h"
#include "game/data/saves/ManagerData.h"
#include "game/data/features/TutorialDatastage.h"
#include "game/data/views/CongratulatePage.h"
#include "game/framework/pages/HUDPopup.h"
#include "game/framework/console/Logs.h"
#include "game/framework/widgets/TextNotify.h"
#include "game/match/ManagerGame.h"
#include "game/match/screens/BattleTexts.h"
#include "game/match/screens/EndScreens.h"
#include "game/services/audio/SFXInGame.h"

#include <cctype>
#include <string>

namespace game {

using IDTutorial = EnumDefine::IDTutorial;
using IDGameType = EnumDefine::IDGameType;
using IDItem = EnumDefine::IDItem;

// pageBackHome is the page the gift sends the player to: 0 for the drone and the skill, 4 for the
// chests. Steps with no gift give nullopt, and ShowTutorialGift then does nothing.
std::optional<VictoriaPanel::TutorialGift> VictoriaPanel::GiftOf(IDTutorial step) {
    switch (step) {
        case IDTutorial::EquipmentDrone: return TutorialGift{IDItem::Drone_01, 0};
        case IDTutorial::EquipmentSkill: return TutorialGift{IDItem::Skill_Active_04, 0};
        case IDTutorial::OpenChest_2: return TutorialGift{IDItem::Chest_2, 4};
        case IDTutorial::OpenChest_3: return TutorialGift{IDItem::Chest_3, 4};
        default: return std::nullopt;
    }
}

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
    // With 2 of 5 left this reads "Remain Time: 2/5".
    txtRemainRewards_->SetText("Remain Time: " + std::to_string(data->playerInfo.AmountRewardVideoVictoria()) + "/" +
                               std::to_string(data->smallsData.TotalRewardVideoVictoria()));
}

void VictoriaPanel::OnVictoria() {
    ManagerGame* match = ManagerGame::Instance();
    if (match == nullptr) return;
    // Opens the guard for this victory; ClaimOnce closes it again.
    claimed_ = false;
    EndScreens::PlayEndSound(true);
    match->UpdateLevel();
    if (txtLevelMode_)
        txtLevelMode_->SetText(BattleTexts::VictoryLine(match->levelSelected, BattleTexts::ModeName(match->idGameMode)));
    // Taken as a copy because OnComplete changes the amounts in curRewards_.
    curRewards_ = match->GetTotalRewardsEndGame().Copy();
    // Shown as the roll that is claimed on the way out.
    if (rewardsPanel_) rewardsPanel_->ShowRewards(curRewards_, kLocation, true, true);
    ShowRemain();

    ManagerData* data = ManagerData::Instance();
    const int levelCount = data != nullptr ? data->CampaignLevelCount() : 0;
    // levelSelected counts from 0: with 40 levels, 39 gives 40 >= 40 and is the last. Without data
    // the count is 0, so the campaign branch below is passed over and the next button is hidden
    // for a normal game.
    const bool lastLevel = match->levelSelected + 1 >= levelCount;
    if (match->idGameType == IDGameType::Normal && match->levelSelected < levelCount) {
        const IDTutorial step = match->GetIDTutorial();
        SetShown(btnMap_.Get(), true);
        // During the tutorial the bonus button, its counter and the next button are hidden, while
        // the map button stays. Once it is finished they show, except next on the last level.
        const bool noTutorial = step == IDTutorial::TutorialFinish;
        SetShown(btnX2Rewards_.Get(), noTutorial);
        if (txtRemainRewards_) txtRemainRewards_->gameObject().SetActive(noTutorial);
        SetShown(btnNextLevel_.Get(), noTutorial && !lastLevel);
        if (noTutorial) return;
        if (step == IDTutorial::Ingame) {
            // This step ends with the victory itself: the tutorial moves on and no gift page
            // opens.
            if (data != nullptr && data->dataSave != nullptr) data->dataSave->TutorialDatastage().UpTutorial();
            return;
        }
        match->StartTutorial(step);
        ShowTutorialGift(step);
        return;
    }
    if (match->idGameType == IDGameType::Boss || match->idGameType == IDGameType::Normal)
        SetShown(btnNextLevel_.Get(), false);
}

void VictoriaPanel::ClaimOnce() {
    if (claimed_) return;
    // Set before the claim, so a call that comes back here during it cannot pay twice.
    claimed_ = true;
    if (rewardsPanel_) {
        rewardsPanel_->ClaimRewards();
        return;
    }
    if (ManagerGame* match = ManagerGame::Instance()) match->SaveRewards(curRewards_, kLocation, true);
}

void VictoriaPanel::ShowTutorialGift(IDTutorial step) {
    const std::optional<TutorialGift> gift = GiftOf(step);
    if (!gift) return;
    ManagerData* data = ManagerData::Instance();
    std::string line;
    if (data != nullptr) {
        if (const std::vector<std::string>* lines = data->smallsData.tutorial.TalkLines(step); lines != nullptr && !lines->empty())
            line = lines->front();
    }
    for (char& c : line) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    HUDPopup* popup = HUDPopup::Instance();
    CongratulatePage* page = popup != nullptr ? popup->Show<CongratulatePage>() : nullptr;
    const int pageBackHome = gift->pageBackHome;
    engine::Ref<VictoriaPanel> self(*this);
    // Runs when the gift page closes, perhaps after this panel is gone: the Ref then gives null
    // and the trip home still happens.
    auto close = [self, pageBackHome] {
        // The match's rewards are claimed before the tutorial takes the player home.
        if (VictoriaPanel* panel = self.Get()) panel->ClaimOnce();
        ManagerGame* match = ManagerGame::Instance();
        if (match != nullptr) match->BackHome(pageBackHome);
    };
    if (page == nullptr) {
        Logs::LogError("[VictoriaPanel] No gift page on the popup stack: the gift is skipped");
        return;
    }
    page->ShowCongratulate(line, RewardsData({RewardData(gift->item, 1)}), close);
    // Granted as the page opens, not when it closes; the early return above means no page, no
    // gift.
    GrantEquipGift(gift->item);
}

// The drone and skill tutorials send the player to equip the item their gift page shows: the gift
// is his from here on (a new player could not pay for it). Chests are given by the chest page.
void VictoriaPanel::GrantEquipGift(IDItem item) {
    ManagerData* data = ManagerData::Instance();
    if (data == nullptr || data->dataSave == nullptr) return;
    const ItemBaseData* entry = data->dataBase.GetItemData(item);
    if (entry == nullptr || (entry->Type() != EnumDefine::ItemType::Ship && entry->Type() != EnumDefine::ItemType::Skill)) return;
    const ItemSaveData* owned = data->dataSave->GetItemData(item);
    // An item already unlocked is not bought again when the step is played a second time.
    if (owned == nullptr || owned->IsUnlock()) return;
    data->dataSave->BuyItem(item);
    Logs::Log("[VictoriaPanel] Tutorial gift: " + entry->DisplayName());
}

void VictoriaPanel::ButtonX2Rewards() {
    ManagerData* data = ManagerData::Instance();
    if (data == nullptr) return;
    // The count is checked here but lowered in OnComplete, so a failed purchase uses up nothing.
    if (data->playerInfo.AmountRewardVideoVictoria() <= 0) {
        if (TextNotify* notice = TextNotify::Instance()) notice->ShowNotify("No Times", NoticeType::Notice, 2.0f, -100.0f, 100.0f);
        return;
    }
    engine::Ref<VictoriaPanel> self(*this);
    x2PriceData_.Buy(
        [self] {
            if (VictoriaPanel* panel = self.Get()) panel->OnComplete();
        },
        [self] {
            if (VictoriaPanel* panel = self.Get()) panel->OnFail();
        },
        false, "x2Rewards", "victoria", true);
}

void VictoriaPanel::OnComplete() {
    // Just the coins are multiplied; other rewards keep their amounts. The new list is shown again
    // but still waits for ClaimOnce.
    for (RewardData& reward : curRewards_.datastage)
        if (reward.idItem == IDItem::Coin) reward.MutiAmount(kCoinBonus);
    if (rewardsPanel_) rewardsPanel_->ShowRewards(curRewards_, kLocation, true, true);
    SetShown(btnX2Rewards_.Get(), false);
    if (ManagerData* data = ManagerData::Instance()) data->playerInfo.AddAmountRewardVideoVictoria(-1);
    ShowRemain();
}

void VictoriaPanel::OnFail() {
    EndScreens::ShowYesOnly("FAILED", x2PriceData_.NotifyBuyFail(), engine::Color{0, 0, 0, 0}, {});
}

void VictoriaPanel::ButtonHome() {
    ClaimOnce();
    EndScreens::Leave(0, "HOME", true);
}

void VictoriaPanel::ButtonMap() {
    ManagerGame* match = ManagerGame::Instance();
    // The page to open depends on the match, so without one the button does nothing and claims
    // nothing.
    if (match == nullptr) return;
    ClaimOnce();
    EndScreens::Leave(BattleTexts::VictoryMapPage(match->idGameType, match->pageBackHome), "HOME", true);
}

void VictoriaPanel::ButtonNextLevel() {
    ManagerGame* match = ManagerGame::Instance();
    if (match == nullptr) return;
    // Claimed while the match still stands at the level just won; SetUpNextLevel moves it on.
    ClaimOnce();
    match->SetUpNextLevel();
    EndScreens::Leave(3, "NEXT", true);
}

void VictoriaPanel::ButtonReplay() {
    ManagerGame* match = ManagerGame::Instance();
    ManagerData* data = ManagerData::Instance();
    if (match == nullptr || data == nullptr || data->dataSave == nullptr) return;
    if (SFXInGame* sfx = SFXInGame::Instance()) sfx->PlaySound(0);
    // The price is taken once and kept by the callback, so the check after the shop uses the same
    // number.
    const int energy = match->ReplayEnergy();
    if (data->dataSave->CheckEnought(IDItem::Energy, energy)) {
        OnReplay();
        return;
    }
    // The energy shop first; once it closes, a replay when the energy is there by then.
    auto afterShop = [self = engine::Ref<VictoriaPanel>(*this), energy] {
        VictoriaPanel* panel = self.Get();
        ManagerGame* game = ManagerGame::Instance();
        ManagerData* hub = ManagerData::Instance();
        if (panel == nullptr || game == nullptr) return;
        if (hub != nullptr && hub->dataSave != nullptr && hub->dataSave->CheckEnought(IDItem::Energy, energy)) {
            panel->OnReplay();
            return;
        }
        // Still short of energy: the rewards are claimed all the same and the player goes home.
        panel->ClaimOnce();
        game->BackHome(0);
    };
    // If the shop cannot open, its closing step runs at once, so the button still leads somewhere;
    // with energy still short that means home.
    if (ShopPopup::Open(IDItem::Energy, afterShop) == nullptr) afterShop();
}

void VictoriaPanel::OnReplay() {
    ManagerGame* match = ManagerGame::Instance();
    if (match == nullptr) return;
    ClaimOnce();
    // The rewards are already claimed at this point, so a replay that cannot start still keeps
    // them and goes home.
    if (!EndScreens::Replay(kLocation)) match->BackHome(0);
}

}  // namespace game
