/*
 * Prepares a campaign battle out of a level, a mode and boosters. ShowLevel refreshes the panels,
 * each mode choice sets the cost label and the rewards, and ButtonPlay gathers the result into a
 * BattleStart. Play asks the panel for the selected mode again but passes on the rewards stored by
 * the last choice. The back button, the back stack and OnBack all leave through ButtonBack.
 */
#include "game/home/prebattle/PrebatlePage.h"
#include "game/home/TutorialPulse.h"

#include "engine/ui/Text.h"
#include "game/data/items/ItemsDatastageSave.h"
#include "game/data/core/StructDefine.h"
#include "game/data/views/RewardsPanel.h"
#include "game/framework/widgets/ButtonBase.h"
#include "game/framework/events/EventDispatcher.h"
#include "game/framework/helpers/GameHelper.h"
#include "game/framework/widgets/HowToPlay.h"
#include "game/home/campaign/CampaignPage.h"
#include "game/home/prebattle/BattleStart.h"
#include "game/home/prebattle/BoostersPanel.h"
#include "game/home/prebattle/ModePlayPanel.h"
#include "game/home/routing/BackStack.h"
#include "game/home/routing/BotPage.h"
#include "game/home/routing/HomeServices.h"
#include "game/home/routing/TopPage.h"
#include "game/home/routing/UIHomeManager.h"
#include "game/match/FeatureLinks.h"
#include "game/match/ManagerGame.h"

#include <fmt/format.h>

namespace game {

using IDItem = EnumDefine::IDItem;
using IDTutorial = EnumDefine::IDTutorial;

std::string PrebatlePage::PlayLabel(int energy) {
    // The tag in front is rich-text markup for the energy icon; a cost of 5 puts "5   PLAY" after
    // it.
    return fmt::format("<sprite=\"icon_energy\" name=\"icon_energy\"> {}   PLAY", energy);
}

void PrebatlePage::OnInitialize(HUD* hud) {
    Frame::OnInitialize(hud);
    if (ModePlayPanel* modes = modePlayPanel_.Get()) {
        // The panel needs the page before its first selection, which it reports through
        // OnSelectMode.
        modes->SetPage(this);
        modes->LoadItems();
    }
    if (RewardsPanel* rewards = rewardsPanel_.Get()) rewards->Initialize(3);
    if (BoostersPanel* boosters = boostersPanel_.Get()) boosters->Initialize();
    if (ButtonBase* back = btnBack_.Get()) back->AddListener(this, &PrebatlePage::ButtonBack);
    if (ButtonBase* play = btnPlay_.Get()) {
        play->SetState(true);
        play->AddListener(this, &PrebatlePage::ButtonPlay);
    }
}

void PrebatlePage::OnRemove() {
    Frame::OnRemove();
    if (BoostersPanel* boosters = boostersPanel_.Get()) boosters->OnRemove();
}

void PrebatlePage::OnShow(FrameCallback onCompleted, bool instant) {
    Frame::OnShow(std::move(onCompleted), instant);
    if (UIHomeManager* home = UIHomeManager::Current()) {
        // The bottom bar gives way while this page is up; OnHide brings it back.
        home->Hide<BotPage>();
        home->Show<TopPage>();
    }
    HomeServices::PushBack(BackCallback::Of(this, &PrebatlePage::ButtonBack));
}

void PrebatlePage::OnHide(FrameCallback onCompleted, bool instant) {
    Frame::OnHide(std::move(onCompleted), instant);
    if (UIHomeManager* home = UIHomeManager::Current()) home->Show<BotPage>();
    // A callback built again from the same owner and method equals the one pushed in OnShow, so no
    // copy has to be kept to name it.
    if (TopPage* top = HomeServices::Top()) top->ChangeProfileToBack(false, BackCallback::Of(this, &PrebatlePage::ButtonBack));
}

Frame* PrebatlePage::OnBack() {
    ButtonBack();
    return this;
}

void PrebatlePage::ShowLevel(int level) {
    // Must be stored before the modes are updated: that update selects a mode and calls back into
    // OnSelectMode, which reads level_ for the rewards.
    level_ = level;
    if (engine::Text* title = txtLevel_.Get()) title->SetText(fmt::format("LEVEL {}", level + 1));
    if (ModePlayPanel* modes = modePlayPanel_.Get()) modes->UpdateView(level);
    if (BoostersPanel* boosters = boostersPanel_.Get()) boosters->UpdateView();
    if (HomeServices::EquipTutorialDue()) AppearButtonStart();
}

void PrebatlePage::OnSelectMode() {
    const ModePlayPanel* modes = modePlayPanel_.Get();
    const auto mode = modes != nullptr ? modes->SelectedMode() : std::nullopt;
    // With no mode chosen the label and the rewards stay as they were.
    if (!mode) return;
    if (ButtonBase* play = btnPlay_.Get()) play->SetText(PlayLabel(mode->enegyRequire));
    // Levels count from one here, so level_ 0 asks for level 1. The result is stored because
    // ButtonPlay hands it to the battle.
    if (const ManagerGame* match = ManagerGame::Instance()) curRewards_ = match->RewardsLevelCampaign(level_ + 1, mode->idMode);
    if (RewardsPanel* rewards = rewardsPanel_.Get()) rewards->ShowRewards(curRewards_, location, false, false);
}

void PrebatlePage::ButtonPlay() {
    HomeServices::Click();
    const ModePlayPanel* modes = modePlayPanel_.Get();
    const auto mode = modes != nullptr ? modes->SelectedMode() : std::nullopt;
    if (!mode) return;
    // The check, the spend and the label all read the mode's own cost.
    if (!EnoughEnergy(mode->enegyRequire)) {
        // Returns before anything is set up, so a refused tap leaves the play button as it was.
        FeatureLinks::OpenShopPopup(EnumDefine::IDItem::Energy);
        return;
    }
    if (ButtonBase* play = btnPlay_.Get()) play->SetState(false);
    BattleStart start;
    start.energy = mode->enegyRequire;
    start.location = std::string(location);
    if (const BoostersPanel* boosters = boostersPanel_.Get()) start.boosters = boosters->GetIDBooster();
    // The zero-based number goes in here, unlike in the rewards query.
    start.level = level_;
    start.type = EnumDefine::IDGameType::Normal;
    start.mode = mode->idMode;
    // A pointer to the page's member, not a copy, so curRewards_ must stay in place for as long as
    // the battle start reads it.
    start.rewards = &curRewards_;
    // Handed over to run later, so the page is held by Ref. The quest and tutorial steps use
    // global services and run even if the page is gone; only stopping the pulse needs it.
    start.beforeLoad = [self = engine::Ref<PrebatlePage>(*this)] {
        if (EventDispatcher* bus = EventDispatcher::Instance()) {
            bus->Dispatch(StructDefine::QuestUpdateValue{EnumDefine::QuestType::PlayCampaign, 1});
        }
        if (HomeServices::EquipTutorialDue()) {
            if (ItemsDatastageSave* save = HomeServices::Save()) save->tutorialDatastage.UpTutorial();
            if (PrebatlePage* page = self.Get()) page->DisappearButtonStart();
        }
    };
    StartBattle(start);
}

void PrebatlePage::ButtonBack() {
    HomeServices::Click();
    Hide();
    if (UIHomeManager* home = UIHomeManager::Current()) home->Show<CampaignPage>();
}

void PrebatlePage::AppearButtonStart() {
    // The pulse lasts until DisappearButtonStart stops it on the same button.
    TutorialPulse::Start(btnPlay_.Get(), 1, 1.2f);
}

void PrebatlePage::DisappearButtonStart() {
    TutorialPulse::Stop(btnPlay_.Get());
}

}  // namespace game
