/*
 * Draws one chest's state on its card and handles the taps and purchase results that change it.
 * UpdateView is the centre: it reads the table entry and the save, then either marks the chest as
 * ready or starts a countdown whose end calls UpdateView again. A tap doesn't open the chest but
 * hands the card to ChestPage.
 */
#include "game/features/chests/ChestItem.h"

#include "engine/core/SceneObject.h"
#include "engine/fx/components/SkeletonGraphic.h"
#include "engine/ui/Text.h"
#include "game/features/chests/ChestPage.h"
#include "game/features/livekit/FeaturePay.h"
#include "game/features/livekit/FeatureTexts.h"
#include "game/framework/events/EventDispatcher.h"
#include "game/framework/helpers/GameHelper.h"
#include "game/match/screens/ConfirmPage.h"
#include "game/home/routing/HomeServices.h"

#include <fmt/format.h>

namespace game {

namespace {
void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (engine::Text* t = text.Get()) t->SetText(value);
}
}  // namespace

// Second half of the set-up: MakeCard first calls the inherited Initialize with the table entry
// and the save, then this one.
void ChestItem::Initialize(ChestPage* chestPage) {
    chestPage_ = chestPage;
    AddOnClickListener();
}

ItemViewDefine<ChestDataBase, ChestDataSave>& ChestItem::OnRemove() {
    countdownTime_.DisposeStream();
    return *this;
}

bool ChestItem::CountingDown() const {
    engine::Ticks left = 0;
    return DataSave() != nullptr && GameHelper::IsTimeCountDown(DataSave()->TargetTimeReset(), left);
}

std::string ChestItem::PriceText() const {
    if (DataBase() == nullptr) return {};
    const int owned = DataSave() != nullptr ? DataSave()->Amount() : 0;
    // Owned chests take the label before the price does: 3 owned shows "3/1".
    return owned <= 0 ? DataBase()->Price().PriceLocalize() : fmt::format("{}/1", owned);
}

void ChestItem::LoadIcon() {
    engine::SkeletonGraphic* graphic = skeleton_.Get();
    if (graphic == nullptr || DataBase() == nullptr) return;
    // UpdateView runs often, so an asset already playing Idle isn't set again.
    if (graphic->skeletonAsset() != DataBase()->SkeletonData() || graphic->currentAnimation() != "Idle")
        graphic->SetSkeletonAsset(DataBase()->SkeletonData(), "Idle", true);
}

void ChestUltimateItem::LoadIcon() {
    if (DataBase() != nullptr) SetIcon(DataBase()->SprIconBg());
}

void ChestItem::UpdateView() {
    const ChestDataBase* chest = DataBase();
    ChestDataSave* save = DataSave();
    if (chest == nullptr || save == nullptr) return;
    LoadIcon();
    SetName(FeatureTexts::Upper(chest->DisplayName()));
    SetText(txtPrice_, PriceText());
    // Stopped before the branch, so a ready chest keeps no stream and a waiting one gets exactly
    // one.
    countdownTime_.DisposeStream();
    engine::Ticks left = 0;
    if (!GameHelper::IsTimeCountDown(save->TargetTimeReset(), left)) {
        SetText(txtTimeReset_, "");
        // A ready chest with another kind of price and none owned shows no dot.
        notiGraphic_.SetState(chest->Price().Type() == PriceData::PriceType::Rewards_Video || save->Amount() > 0);
        return;
    }
    OnTiktok(left);
    notiGraphic_.SetState(false);
    // When the time is over, UpdateView takes the ready branch and starts no new stream. The event
    // goes out even if the card is gone.
    StartCountdown<ChestItem>(save->TargetTimeReset(), [](ChestItem* card) {
        if (card != nullptr) card->UpdateView();
        if (EventDispatcher* bus = EventDispatcher::Instance()) bus->Dispatch(kChannel);
    });
}

void ChestItem::ButtonSelect() {
    HomeServices::Click(true);
    ChestDataSave* save = DataSave();
    if (save == nullptr) return;
    engine::Ticks left = 0;
    // The time check stands first because it fills left for the notice below.
    if (!GameHelper::IsTimeCountDown(save->TargetTimeReset(), left) || save->Amount() >= 1) {
        if (ChestPage* page = chestPage_.Get()) page->OnSelectItem(this);
        return;
    }
    HomeServices::Notify("TIME RESET " + FeatureTexts::TimeSpan(left));
}

void ChestItem::OnBuyComplete() {
    const ChestDataBase* chest = DataBase();
    ChestDataSave* save = DataSave();
    if (chest == nullptr || save == nullptr) return;
    // Must precede UpdateView, which reads this end time to choose its branch.
    save->SetTargetTimeReset(GameHelper::ToTargetTimeReset(chest->Price().TimeCountdown()));
    UpdateView();
    if (EventDispatcher* bus = EventDispatcher::Instance()) bus->Dispatch(kChannel);
}

void ChestItem::OnBuyFail() {
    const ChestDataBase* chest = DataBase();
    if (chest == nullptr) return;
    const PriceData& price = chest->Price();
    switch (price.Type()) {
        case PriceData::PriceType::Item: ConfirmPage::ShowGetMore(price.NotifyBuyFail(), price.IdItem()); break;
        case PriceData::PriceType::Rewards_Video: FeaturePay::ShowVideoFail("Fail", price); break;
        case PriceData::PriceType::Event: break;
    }
}

}  // namespace game
