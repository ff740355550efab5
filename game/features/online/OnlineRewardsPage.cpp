/*
 * Runs a chain of timed gifts, one cell per configured gift, with the save's curID deciding
 * whether a cell is past, current or still waiting. The page looks up the configuration and the
 * save once in OnInitialize, before the cells are built, and the cells read both back through the
 * page. UpdateView on a cell restarts its countdown, and both the countdown's end and a claim are
 * announced on the badge channel. A claim changes which cell is current, so it refreshes the whole
 * row through the page.
 */
#include "game/features/online/OnlineRewardsPage.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/saves/DataClock.h"
#include "game/data/items/ItemsDatastageBase.h"
#include "game/data/items/ItemsDatastageSave.h"
#include "game/data/views/RewardItem.h"
#include "game/features/FeatureKitA.h"
#include "game/framework/events/EventDispatcher.h"
#include "game/framework/helpers/GameHelper.h"
#include "game/home/routing/HomeServices.h"

#include <fmt/format.h>

namespace game {

std::string OnlineRewards::TimeOfDay(engine::Ticks ticks) {
    // Negative remainders count as zero. Hours wrap: 90061 seconds is 25 h 1 min 1 s and prints as
    // "01:01:01".
    const long long seconds = std::max<long long>(0, ticks / engine::kTicksPerSecond);
    return fmt::format("{:02}:{:02}:{:02}", (seconds / 3600) % 24, (seconds / 60) % 60, seconds % 60);
}

// ---------------------------------------------------------------- cell

void OnlineRewardsItem::Initialize(OnlineRewardsPage* page, const OnlineRewardsDataBase* dataBase) {
    dataBase_ = dataBase;
    onlineRewardsPage_ = page;
    if (RewardItem* reward = reward_.Get(); reward != nullptr && dataBase != nullptr)
        reward->UpdateView(dataBase->rewardsData.RewardFirstItem());
    if (ButtonBase* select = btnSelect_.Get()) {
        // Removing the listener first keeps a repeated Initialize from registering ButtonClaim
        // twice, which would run the claim twice per tap.
        select->RemoveListener(this, &OnlineRewardsItem::ButtonClaim);
        select->AddListener(this, &OnlineRewardsItem::ButtonClaim);
    }
}

bool OnlineRewardsItem::ClaimedShown() const { return goSelected_.Get() != nullptr && goSelected_.Get()->activeSelf(); }
std::string OnlineRewardsItem::TimeText() const { return txtTime_.Get() != nullptr ? txtTime_.Get()->text() : std::string(); }

void OnlineRewardsItem::UpdateView() {
    // The old countdown is dropped before any early return; otherwise a cell that is no longer
    // current would keep writing its time text.
    countdownTime_.DisposeStream();
    const OnlineRewardsDatastageSave* save = onlineRewardsPage_ != nullptr ? onlineRewardsPage_->DatastageSave() : nullptr;
    if (dataBase_ == nullptr || save == nullptr) return;
    // With curID 3, gifts 1 and 2 show as claimed, 3 goes on to the countdown, and 4 stays blank
    // without a dot.
    FeatureKitA::SetShown(goSelected_, dataBase_->id < save->curID);
    if (dataBase_->id != save->curID) {
        notiGraphic_.SetState(false);
        FeatureKitA::SetText(txtTime_, "");
        return;
    }
    engine::Ticks left = 0;
    // A wait that is already over takes the same path as a countdown that just ended, so
    // refreshing a ready cell also dispatches on the badge channel.
    if (!GameHelper::IsTimeCountDown(save->targetTime, left)) {
        CountdownComplete();
        return;
    }
    OnTiktok(left);
    notiGraphic_.SetState(false);
    // The callbacks hold a Ref and check it on each call, so they do nothing once the cell is
    // gone.
    engine::Ref<OnlineRewardsItem> self(*this);
    countdownTime_ = CountdownTimeReality(
        save->targetTime,
        [self](engine::Ticks ticks) {
            if (OnlineRewardsItem* cell = self.Get()) cell->OnTiktok(ticks);
        },
        engine::kTicksPerSecond,
        [self] {
            if (OnlineRewardsItem* cell = self.Get()) cell->CountdownComplete();
        });
}

void OnlineRewardsItem::OnTiktok(engine::Ticks ticks) { FeatureKitA::SetText(txtTime_, OnlineRewards::TimeOfDay(ticks)); }

void OnlineRewardsItem::CountdownComplete() {
    notiGraphic_.SetState(true);
    FeatureKitA::SetText(txtTime_, "");
    EventDispatcher::Instance()->Dispatch(OnlineRewards::kBadgeChannel);
}

void OnlineRewardsItem::ButtonClaim() {
    OnlineRewardsDatastageSave* save = onlineRewardsPage_ != nullptr ? onlineRewardsPage_->DatastageSave() : nullptr;
    const OnlineRewardsDatastageBase* chain = onlineRewardsPage_ != nullptr ? onlineRewardsPage_->DatastageBase() : nullptr;
    if (dataBase_ == nullptr || save == nullptr || chain == nullptr) return;
    if (dataBase_->id < save->curID) {
        HomeServices::Notify("REWARD CLAIMED");
        return;
    }
    if (dataBase_->id > save->curID) {
        HomeServices::Notify("IN THE WAIT");
        return;
    }
    // The wait is checked again against the save at tap time, so the claim does not depend on the
    // dot or the text being up to date.
    engine::Ticks left = 0;
    if (GameHelper::IsTimeCountDown(save->targetTime, left)) {
        HomeServices::Notify(fmt::format("YOU NEED ONLINE {}", OnlineRewards::TimeOfDay(left)));
        return;
    }
    // The reward is read from this cell's own gift, not from curID, so updating the save first
    // does not change what is granted.
    save->UpTime(*chain, DataClock::Now());
    dataBase_->rewardsData.GenererRewardsClaim().ClaimRewards(OnlineRewards::kLocation, false);
    onlineRewardsPage_->UpgdateView();
    EventDispatcher::Instance()->Dispatch(OnlineRewards::kBadgeChannel);
}

void OnlineRewardsItem::OnDestroy() {
    countdownTime_.DisposeStream();
    engine::Component::OnDestroy();
}

// ---------------------------------------------------------------- page

std::vector<OnlineRewardsItem*> OnlineRewardsPage::listItem() const {
    return FeatureKitA::Live(listItem_);
}

void OnlineRewardsPage::OnInitialize(HUD* hud) {
    Frame::OnInitialize(hud);
    const ItemsDatastageBase* config = FeatureKitA::Config();
    ItemsDatastageSave* save = FeatureKitA::Save();
    datastageBase_ = config != nullptr ? &config->onlineRewardsDatastage : nullptr;
    datastageSave_ = save != nullptr ? &save->onlineRewardsDatastage : nullptr;
    CreateItem();
    if (ButtonBase* close = btnClose_.Get()) close->AddListener(this, &OnlineRewardsPage::ButtonClose);
}

void OnlineRewardsPage::CreateItem() {
    listItem_.clear();
    if (datastageBase_ == nullptr) return;
    for (const OnlineRewardsDataBase& gift : datastageBase_->datastage) {
        auto* cell = FeatureKitA::SpawnCell<OnlineRewardsItem>(*this, itemPrefab_, contents_.Get(), "OnlineRewardsItem");
        if (cell == nullptr) return;
        // The cell keeps a pointer into the configured list, so that list must outlive the cells
        // and must not be reallocated.
        cell->Initialize(this, &gift);
        listItem_.emplace_back(cell);
    }
}

void OnlineRewardsPage::OnShow(FrameCallback onCompleted, bool instant) {
    Frame::OnShow(std::move(onCompleted), instant);
    UpgdateView();
}

void OnlineRewardsPage::UpgdateView() {
    for (OnlineRewardsItem* cell : listItem()) cell->UpdateView();
}

void OnlineRewardsPage::ButtonClose() {
    HomeServices::Click();
    Hide();
}

Frame* OnlineRewardsPage::OnBack() {
    ButtonClose();
    return this;
}

}  // namespace game
