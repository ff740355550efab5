/*
 * Shows the login days as cells and pays out the day that is due, doubled after a video. The
 * catalogue supplies the days, while the save hub's dailyRewardInfor decides which are claimed and
 * which is due; cells keep no claim state and ask the page at each refresh. Both claim buttons
 * lead to Claim, which grants the rewards, records the claim, refreshes the view, closes the page
 * and sends the events.
 */
#include "game/features/daily/DailyRewardPage.h"

#include "engine/ui/Text.h"
#include "engine/ui/RectTransform.h"
#include "game/data/features/DailyLoginData.h"
#include "game/data/saves/DataClock.h"
#include "game/data/items/ItemDatastageBase.h"
#include "game/data/items/ItemsDatastageBase.h"
#include "game/data/items/ItemsDatastageSave.h"
#include "game/data/saves/ManagerData.h"
#include "game/data/views/RewardItem.h"
#include "game/features/FeatureKitA.h"
#include "game/framework/events/EventDispatcher.h"
#include "game/framework/helpers/GameHelper.h"
#include "game/framework/console/Logs.h"
#include "game/home/routing/HomeServices.h"

#include <fmt/format.h>

namespace game {

using FeatureKitA::SetShown;

namespace {

// Asks Initialized() first, so callers get nullptr and can fall back while the hub is not up.
ManagerData* Hub() { return ManagerData::Initialized() ? ManagerData::Instance() : nullptr; }

const ItemDatastageBase* Days() {
    const ItemsDatastageBase* config = FeatureKitA::Config();
    return config != nullptr ? config->GetItemDatastage(EnumDefine::ItemType::DailyLogin) : nullptr;
}

int DayCount() {
    const ItemDatastageBase* days = Days();
    return days != nullptr ? static_cast<int>(days->Count()) : 0;
}

}  // namespace

// ---------------------------------------------------------------- cell

void DailyRewardItem::Initialize(DailyRewardPage* page, const DailyLoginData* day, int dayIndex) {
    dailyRewardPage_ = page;
    dataBase_ = day;
    dayIndex_ = dayIndex;
    UpdateView();
}

// Days before the current index count as claimed: at index 4 these are cells 0 to 3. Without a hub
// the index is -1 and no cell qualifies.
bool DailyRewardItem::Claimed() const { return dailyRewardPage_ != nullptr && dayIndex_ < dailyRewardPage_->CurrentIndex(); }
bool DailyRewardItem::Selected() const { return dailyRewardPage_ != nullptr && dayIndex_ == dailyRewardPage_->DueIndex(); }

void DailyRewardItem::UpdateView() {
    FeatureKitA::SetText(txtNameDay_, fmt::format("DAY {}", dayIndex_ + 1));
    if (RewardItem* reward = reward_.Get(); reward != nullptr && dataBase_ != nullptr) {
        reward->UpdateView(dataBase_->rewards.RewardFirstItem());
    }
    SetShown(goClaimed_, Claimed());
    SetShown(goSelected_, Selected());
}

// ---------------------------------------------------------------- page

std::vector<DailyRewardItem*> DailyRewardPage::listItem() const {
    return FeatureKitA::Live(listItem_);
}

int DailyRewardPage::CurrentIndex() const {
    ManagerData* hub = Hub();
    return hub != nullptr ? DailyLogin::DayIndex(hub->dailyRewardInfor.curDay, DayCount()) : -1;
}

// Returns -1 when there is no hub or nothing is due now, a value no cell index matches. HasRewards
// fills in the day, which DayIndex then maps using the number of configured days.
int DailyRewardPage::DueIndex() const {
    ManagerData* hub = Hub();
    int day = -1;
    if (hub == nullptr || !hub->dailyRewardInfor.HasRewards(day, DataClock::Now())) return -1;
    return DailyLogin::DayIndex(day, DayCount());
}

void DailyRewardPage::OnInitialize(HUD* hud) {
    Frame::OnInitialize(hud);
    LoadDailyRewards();
    if (ButtonBase* b = btnClose_.Get()) b->AddListener(this, &DailyRewardPage::ButtonClose);
    if (ButtonBase* b = btnClaim_.Get()) b->AddListener(this, &DailyRewardPage::ButtonClaim);
    if (ButtonBase* b = btnClaimX2_.Get()) b->AddListener(this, &DailyRewardPage::ButtonClaimX2);
}

void DailyRewardPage::LoadDailyRewards() {
    listItem_.clear();
    const ItemDatastageBase* days = Days();
    if (days == nullptr) return;
    for (std::size_t i = 0; i < days->Count(); ++i) {
        // An entry of another type gives a null day. Its cell is still created, so cell indices
        // keep matching the catalogue, and both UpdateView and Claim check for the null.
        const auto* day = dynamic_cast<const DailyLoginData*>(&days->At(i));
        auto* cell = FeatureKitA::SpawnCell<DailyRewardItem>(*this, itemPrefab_, container_.Get(), "DailyRewardItem");
        if (cell == nullptr) return;
        cell->Initialize(this, day, static_cast<int>(i));
        listItem_.emplace_back(cell);
    }
}

void DailyRewardPage::OnShow(FrameCallback onCompleted, bool instant) {
    Frame::OnShow(std::move(onCompleted), instant);
    // Refreshed at each show, because the due day depends on the clock and may have changed since
    // the cells were built.
    UpdateView();
}

// Only the look of the buttons changes here. The refusal when nothing is due happens in
// ButtonClaimX2 and Claim.
void DailyRewardPage::UpdateView() {
    const bool active = DueIndex() >= 0;
    notiGraphic_.SetState(active);
    if (ManagerData* hub = Hub()) {
        const SmallsData& smalls = hub->smallsData;
        if (ButtonBase* b = btnClaim_.Get()) b->SetSprite(active ? smalls.sprButtonGreen : smalls.sprButtonNocor);
        if (ButtonBase* b = btnClaimX2_.Get()) b->SetSprite(active ? smalls.sprButtonYellow : smalls.sprButtonNocor);
    }
    for (DailyRewardItem* cell : listItem()) cell->UpdateView();
}

void DailyRewardPage::ButtonClaim() {
    HomeServices::Click(true);
    Claim(false);
}

void DailyRewardPage::ButtonClaimX2() {
    HomeServices::Click(true);
    // Checked before the video, so the player does not watch one with nothing to claim.
    if (DueIndex() < 0) return;
    engine::Ref<DailyRewardPage> self(*this);
    FeatureKitA::BuyVideo(
        x2PriceData_,
        [self] {
            if (DailyRewardPage* page = self.Get()) page->Claim(true);
        },
        [self] {
            if (DailyRewardPage* page = self.Get()) page->BuyFail();
        },
        "x2Rewards", "dailyRewards");
}

// Looks up the due day again instead of taking it from the tap, since a video lies between the two
// on the doubled path. If nothing is due any more, nothing is granted.
void DailyRewardPage::Claim(bool doubled) {
    ManagerData* hub = Hub();
    const int index = DueIndex();
    if (hub == nullptr || !hub->dataSave || index < 0) return;
    DailyRewardItem* cell = nullptr;
    for (DailyRewardItem* candidate : listItem())
        if (candidate->dayIndex() == index) {
            cell = candidate;
            break;
        }
    if (cell == nullptr || cell->dataBase() == nullptr) {
        Logs::LogError("WTF NULL");
        return;
    }
    // Works on a copy, because doubling the catalogue's own rewards would carry over into later
    // claims and views.
    RewardsData rewards = cell->dataBase()->rewards.Copy();
    if (doubled) rewards.MutiRewards(2);
    rewards.ClaimRewards(location, false);
    // Has to come before the refreshes below: the cells and buttons derive their state from this
    // record.
    hub->dailyRewardInfor.OnClaimed(DataClock::Now());
    cell->UpdateView();
    UpdateView();
    // One is added per claim, doubled or not.
    hub->dataSave->luckyWheelData.AddAmountLuckyWheel(1);
    Hide();
    EventDispatcher* bus = EventDispatcher::Instance();
    // Sent last, so listeners that read the save find the claim already recorded.
    bus->Dispatch(StructDefine::QuestUpdateValue{EnumDefine::QuestType::CheckIn, 1});
    bus->Dispatch(DailyLogin::kDailyRewardChannel);
}

void DailyRewardPage::BuyFail() { FeatureKitA::ShowVideoFailed("Failed", x2PriceData_); }

void DailyRewardPage::ButtonClose() {
    HomeServices::Click(true);
    Hide();
}

// Going back behaves like the close button, including its click.
Frame* DailyRewardPage::OnBack() {
    ButtonClose();
    return this;
}

}  // namespace game
