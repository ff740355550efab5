/*
 * Drives the home page of the endless mode: it paints the player's rank, score and next goal, pays
 * out rewards and starts the battle. Each show redraws the page and then pays the round rewards
 * that have come due, while rank rewards wait for a tap. Both kinds are marked claimed in the save
 * before they are granted, and the receipt just displays the result. The back handler pushed on
 * show is dropped on hide, so the two calls have to stay paired.
 */
#include "game/home/endless/EndlessPage.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/levels/EndlessDatastageSave.h"
#include "game/data/levels/EndlessRankDatastageBase.h"
#include "game/data/levels/EndlessRoundsDatastageBase.h"
#include "game/data/items/ItemsDatastageSave.h"
#include "game/data/saves/ManagerData.h"
#include "game/data/views/RewardsPanel.h"
#include "game/framework/widgets/ButtonBase.h"
#include "game/framework/helpers/GameHelper.h"
#include "game/home/dialogs/RewardsReceipt.h"
#include "game/home/homepage/HomePage.h"
#include "game/home/prebattle/BattleStart.h"
#include "game/home/prebattle/BoostersPanel.h"
#include "game/home/routing/BackStack.h"
#include "game/home/routing/BotPage.h"
#include "game/home/routing/HomeServices.h"
#include "game/home/routing/TopPage.h"
#include "game/home/routing/UIHomeManager.h"
#include "game/match/FeatureLinks.h"

namespace game {

// Walks the table once to mark and collect the due rows, then turns the sum into concrete rewards
// and claims them in one go. With 12 rounds reached, unclaimed rows that require 5 and 10 are paid
// and one that requires 15 waits.
RewardsData EndlessPage::GrantRoundRewards(ItemsDatastageSave& save, const EndlessRoundsDatastageBase& rounds) {
    EndlessDatastageSave& endless = save.endlessDatastage;
    RewardsData due;
    for (const EndlessRoundDataBase& row : rounds.datastage) {
        // Skips the row instead of ending the loop, so the table need not be sorted by
        // requireWave.
        if (row.requireWave > endless.rounds) continue;
        auto claim = endless.roundsDatastage.GetItemData(row.id);
        if (claim->isClaimed) continue;
        // Marked before the grant, so a second call finds the row claimed and does not pay it
        // twice.
        claim->isClaimed = true;
        due.Add(row.rewardsData);
    }
    if (due.datastage.empty()) return due;
    RewardsData granted = due.GenererRewardsClaim();
    granted.ClaimRewards(location, false);
    return granted;
}

// The result is a position in the table, not a rank id. The earliest row in table order wins, even
// when later ones are due as well.
int EndlessPage::ClaimableRank(EndlessDatastageSave& endless, const EndlessRankDatastageBase& ranks) {
    for (std::size_t i = 0; i < ranks.datastage.size(); ++i) {
        const EndlessRankDataBase& row = ranks.datastage[i];
        if (row.waveRequire <= endless.rounds && !endless.rankDatastage.GetItemData(row.id)->isClaimed) return static_cast<int>(i);
    }
    return -1;
}

void EndlessPage::OnInitialize(HUD* hud) {
    Frame::OnInitialize(hud);
    if (RewardsPanel* rewards = rewardsPanel_.Get()) rewards->Initialize(3);
    if (BoostersPanel* boosters = boostersPanel_.Get()) boosters->Initialize();
    if (Panel* panel = endlessRewardsPanel_.Get()) panel->Initialize();
    if (ButtonBase* b = btnStart_.Get()) b->AddListener(this, &EndlessPage::ButtonStart);
    if (ButtonBase* b = btnRewards_.Get()) b->AddListener(this, &EndlessPage::ButtonRewards);
    if (ButtonBase* b = btnNextRank_.Get()) b->AddListener(this, &EndlessPage::ButtonNextRank);
}

void EndlessPage::OnRemove() {
    Frame::OnRemove();
    if (BoostersPanel* boosters = boostersPanel_.Get()) boosters->OnRemove();
}

void EndlessPage::OnShow(FrameCallback onCompleted, bool instant) {
    Frame::OnShow(std::move(onCompleted), instant);
    HomeServices::ShowBars();
    // OnHide rebuilds this same callback to drop the handler, so object and method must match in
    // both places.
    HomeServices::PushBack(BackCallback::Of(this, &EndlessPage::ButtonBack));
    UpdateView();
    GetRewardsRounds();
}

void EndlessPage::OnHide(FrameCallback onCompleted, bool instant) {
    Frame::OnHide(std::move(onCompleted), instant);
    HomeServices::DropBack(BackCallback::Of(this, &EndlessPage::ButtonBack));
    // The rewards panel belongs to this visit: it closes with the page, back handler and all.
    if (Panel* panel = endlessRewardsPanel_.Get(); panel != nullptr && panel->gameObject().activeSelf())
        panel->Hide();
}

void EndlessPage::UpdateView() {
    ManagerData* data = ManagerData::Instance();
    // Without a loaded save the page keeps whatever it showed before.
    if (data == nullptr || !data->dataSave) return;
    EndlessDatastageSave& endless = data->dataSave->endlessDatastage;
    const EndlessRankDatastageBase& ranks = data->dataBase.endlessRankDatastage;
    const EndlessRankDataBase* rank = ranks.GetItemData(endless.rank);
    if (rank != nullptr) {
        if (engine::Image* icon = imgRank_.Get()) icon->SetSprite(rank->sprIcon);
        if (engine::Text* name = txtRankName_.Get()) name->SetText(rank->displayName);
        if (RewardsPanel* rewards = rewardsPanel_.Get()) rewards->ShowRewards(rank->rewardsData, location, false, false);
    }
    if (engine::Text* score = txtScore_.Get()) score->SetText(GameHelper::ToAmount(endless.score, false));
    if (engine::Text* rounds = txtRound_.Get()) rounds->SetText(GameHelper::ToAmount(endless.rounds, false));
    if (BoostersPanel* boosters = boostersPanel_.Get()) boosters->UpdateView();
    // A null row means the table has nothing for that id; the next-rank fields are then left as
    // they are.
    if (const EndlessRankDataBase* next = ranks.GetItemData(ranks.IDRankNext(endless.rank))) {
        if (engine::Image* icon = imgNextRank_.Get()) icon->SetSprite(next->sprIcon);
        if (engine::Text* name = txtNextRankName_.Get()) name->SetText(next->displayName);
        if (engine::Text* require = txtRequire_.Get()) require->SetText(GameHelper::ToAmount(next->waveRequire, false));
    }
    if (engine::SceneObject* dot = uNotiRewards_.Get()) dot->SetActive(CheckRewardsRank());
}

// Uses the same test as ButtonNextRank, so the dot is lit just when a tap there would find a
// reward to claim.
bool EndlessPage::CheckRewardsRank() const {
    ManagerData* data = ManagerData::Instance();
    if (data == nullptr || !data->dataSave) return false;
    return ClaimableRank(data->dataSave->endlessDatastage, data->dataBase.endlessRankDatastage) >= 0;
}

// Runs on each show, yet the claimed marks let a row pay only once. The receipt opens only when
// something was granted; the rewards panel is refreshed either way.
void EndlessPage::GetRewardsRounds() {
    ManagerData* data = ManagerData::Instance();
    if (data == nullptr || !data->dataSave) return;
    const RewardsData granted = GrantRoundRewards(*data->dataSave, data->dataBase.endlessRoundsDatastage);
    if (!granted.datastage.empty()) RewardsReceipt::Show(granted, location);
    if (Panel* panel = endlessRewardsPanel_.Get()) panel->UpdateView();
}

// One tap claims one row, so three rows due take three taps. When no row is due the tap gives its
// click and changes nothing.
void EndlessPage::ButtonNextRank() {
    HomeServices::Click();
    ManagerData* data = ManagerData::Instance();
    if (data == nullptr || !data->dataSave) return;
    EndlessDatastageSave& endless = data->dataSave->endlessDatastage;
    const EndlessRankDatastageBase& ranks = data->dataBase.endlessRankDatastage;
    const int index = ClaimableRank(endless, ranks);
    if (index < 0) return;
    // Picked before UpRank changes the save, so the row marked and paid below is the one that
    // ClaimableRank found.
    const EndlessRankDataBase& row = ranks.datastage[index];
    endless.UpRank(ranks);
    // As with the round rewards, the mark comes before the grant.
    endless.rankDatastage.GetItemData(row.id)->isClaimed = true;
    RewardsData granted = row.rewardsData.GenererRewardsClaim();
    granted.ClaimRewards(location, false);
    RewardsReceipt::Show(granted, location);
    UpdateView();
    if (Panel* panel = endlessRewardsPanel_.Get()) panel->UpdateView();
}

void EndlessPage::ButtonRewards() {
    HomeServices::Click();
    if (Panel* panel = endlessRewardsPanel_.Get()) panel->Show();
}

void EndlessPage::ButtonBack() {
    HomeServices::Click();
    if (UIHomeManager* home = UIHomeManager::Current()) home->Show<HomePage>();
    Hide();
}

void EndlessPage::ButtonStart() {
    HomeServices::Click();
    // The cost is checked here and handed on in battle.energy; this method does not subtract it
    // itself.
    if (!EnoughEnergy(kEnergy)) {
        FeatureLinks::OpenShopPopup(EnumDefine::IDItem::Energy);
        return;
    }
    // Switched off only after the energy check, because the return above has to leave the button
    // usable for another try.
    if (ButtonBase* start = btnStart_.Get()) start->SetState(false);
    BattleStart battle;
    battle.energy = kEnergy;
    battle.location = std::string(location);
    if (const BoostersPanel* boosters = boostersPanel_.Get()) battle.boosters = boosters->GetIDBooster();
    battle.type = EnumDefine::IDGameType::Endless;
    StartBattle(battle);
}

}  // namespace game
