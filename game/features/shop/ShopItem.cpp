/*
 * Runs one shop entry cell from display to purchase. Two Initialize calls prepare it, first the
 * entry with its save record, then the claim location; UpdateView draws it from both. A tap goes
 * through ButtonSelect to the payment, whose callbacks end in BuyComplete or BuyFail. Video
 * entries keep their uses left and their refill time in the save record, so BuyComplete,
 * UpdateView and OnComplete all work on that record. The subclasses change the face and whether
 * the discounted price is charged.
 */
#include "game/features/shop/ShopItem.h"

#include "engine/core/SceneObject.h"
#include "engine/log/CompositeFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/saves/ManagerData.h"
#include "game/data/core/StructDefine.h"
#include "game/features/livekit/FeaturePay.h"
#include "game/features/livekit/FeatureTexts.h"
#include "game/features/livekit/GameRandom.h"
#include "game/framework/widgets/AutoStartShinyEffect.h"
#include "game/framework/widgets/ButtonBase.h"
#include "game/framework/events/EventDispatcher.h"
#include "game/framework/helpers/GameHelper.h"
#include "game/home/routing/HomeServices.h"

#include <fmt/format.h>

#include <cmath>

namespace game {

using IDItem = EnumDefine::IDItem;
using QuestType = EnumDefine::QuestType;

namespace {

// Text fields are optional in a template, so a missing one is skipped.
void SetText(engine::Text* text, const std::string& value) {
    if (text != nullptr) text->SetText(value);
}

bool IsVideo(const PriceData& price) { return price.Type() == PriceData::PriceType::Rewards_Video; }

// Points into the data hub itself, so AddTurnBuy changes the stored counts. Without a hub it gives
// nullptr: ButtonSelect then applies no daily limit and BuyComplete counts nothing.
BuyShopDataInfo* BuyCounts() {
    ManagerData* hub = ManagerData::Initialized() ? ManagerData::Instance() : nullptr;
    return hub != nullptr ? &hub->buyShopDataInfo : nullptr;
}

}  // namespace

// The entry must already be set, because the shine is decided from DataBase(). Reused cells come
// through here again; wired_ keeps the click listener from being added a second time, which would
// make one tap pay twice.
void ShopItem::Initialize(std::string_view location) {
    location_ = std::string(location);
    if (!wired_) {
        wired_ = true;
        AddOnClickListener();
    }
    // The icon's shine, where it has one, marks the free entries.
    if (engine::Image* icon = imgIcon())
        if (auto* shine = icon->gameObject().GetComponent<AutoStartShinyEffect>())
            shine->SetEnabled(DataBase() != nullptr && IsVideo(DataBase()->Price()));
}

std::string ShopItem::ButtonText() const {
    engine::Button* select = btnSelect();
    auto* button = select != nullptr ? select->gameObject().GetComponent<ButtonBase>() : nullptr;
    engine::Text* title = button != nullptr ? button->txtTitle() : nullptr;
    return title != nullptr ? title->text() : std::string();
}

void ShopItem::SetButtonText(const std::string& text) {
    engine::Button* select = btnSelect();
    if (auto* button = select != nullptr ? select->gameObject().GetComponent<ButtonBase>() : nullptr) button->SetText(text);
}

void ShopItem::ShowFace() {
    const ShopDataBase* entry = DataBase();
    SetIcon(entry->IconDefault());
    const int amount = entry->Rewards().AmountFirstItem();
    // The display name is a format string that takes the amount.
    SetName(engine::Compose(entry->DisplayName(), amount));
    SetAmount(GameHelper::ToAmount(amount, false));
    SetText(txtPrice_.Get(), entry->Price().PriceLocalize());
}

// The price goes to different texts by case. At a discount of 0.5 the full price stays visible in
// txtPrice, the lower one goes to the discounted text and the button, and the badge reads "-50".
// At 0 the badge and txtPrice are hidden and the normal price fills the other two.
void ShopItem::ShowDiscount(engine::Text* hot, engine::SceneObject* hotBadge, engine::Text* discounted) {
    const PriceData& price = DataBase()->Price();
    const bool discount = price.Discount() > 0.0f;
    if (hotBadge != nullptr) hotBadge->SetActive(discount);
    if (engine::Text* full = txtPrice_.Get()) full->gameObject().SetActive(discount);
    if (!discount) {
        SetText(discounted, price.PriceLocalize());
        SetButtonText(price.PriceLocalize());
        return;
    }
    SetText(txtPrice_.Get(), price.PriceLocalize());
    SetText(discounted, price.PriceDiscount());
    // Rounded, not cut off: a float product just under a whole number would otherwise show one
    // less.
    SetText(hot, fmt::format("-{}", static_cast<int>(std::lround(price.Discount() * 100.0f))));
    SetButtonText(price.PriceDiscount());
}

void ShopItem::UpdateView() {
    // Stops the countdown of the previous state first, so it cannot refill a cell that has since
    // been redrawn or given another entry.
    countdownTime_.DisposeStream();
    const ShopDataBase* entry = DataBase();
    ShopDataSave* save = DataSave();
    if (entry == nullptr || save == nullptr) return;
    ShowFace();
    if (!IsVideo(entry->Price())) {
        notiGraphic_.SetState(false);
        SetText(txtTimeReset_.Get(), "");
        return;
    }
    if (save->RemainTime() > 0) {
        SetText(txtTimeReset_.Get(), fmt::format("RemainTime: {}", save->RemainTime()));
        notiGraphic_.SetState(true);
        return;
    }
    engine::Ticks left = 0;
    // The wait is over: OnComplete adds the uses and calls UpdateView again. That second pass
    // finds uses left and returns above, so the two do not keep calling each other.
    if (!GameHelper::IsTimeCountDown(save->TargetTimeReset(), left)) {
        OnComplete();
        return;
    }
    OnTiktok(left);
    notiGraphic_.SetState(false);
    // The cell may be gone when the countdown ends, hence the null check.
    StartCountdown<ShopItem>(save->TargetTimeReset(), [](ShopItem* cell) {
        if (cell != nullptr) cell->OnComplete();
    });
}

void ShopItem::OnComplete() {
    if (ShopDataSave* save = DataSave()) save->AddRemainTime(kVideoUses);
    UpdateView();
}

void ShopItem::ButtonSelect() {
    const ShopDataBase* entry = DataBase();
    ShopDataSave* save = DataSave();
    if (entry == nullptr || save == nullptr) return;
    const BuyShopDataInfo* counts = BuyCounts();
    // The limit is per entry, so ten purchases of one energy entry leave the others open.
    if (entry->ShopType() == IDItem::Energy && counts != nullptr && !counts->CheckCanBuyMore(entry->id, kEnergyBuysPerDay)) {
        HomeServices::Notify(std::string(kLimitNotice));
        return;
    }
    HomeServices::Click(true);
    const PriceData& price = entry->Price();
    // A video entry without uses never reaches the payment; the tap only reports the time left.
    if (IsVideo(price) && save->RemainTime() <= 0) {
        engine::Ticks left = 0;
        GameHelper::IsTimeCountDown(save->TargetTimeReset(), left);
        HomeServices::Notify("TIME RESET " + FeatureTexts::TimeOfDay(left));
        return;
    }
    // The payment can finish after the cell was destroyed. The callbacks hold a Ref and do nothing
    // once it is empty.
    engine::Ref<ShopItem> self(*this);
    FeaturePay::Pay(
        price, ChargesDiscount(), kPayLocation,
        [self] {
            if (ShopItem* cell = self.Get()) cell->BuyComplete();
        },
        [self] {
            if (ShopItem* cell = self.Get()) cell->BuyFail();
        });
}

void ShopItem::BuyComplete() {
    const ShopDataBase* entry = DataBase();
    ShopDataSave* save = DataSave();
    if (entry == nullptr || save == nullptr) return;
    // Claims under the location given to Initialize, so the same entry is told apart between page
    // and popup.
    entry->Rewards().GenererRewardsClaim(GameRandom::Source()).ClaimRewards(location_, false);
    const PriceData& price = entry->Price();
    if (IsVideo(price)) {
        save->AddRemainTime(-1);
        // The wait starts with the last use, not the first: uses go 5, 4, 3, 2, 1, 0 and only the
        // step to 0 sets the target time. This must precede UpdateView, which reads that time to
        // start the countdown.
        if (save->RemainTime() == 0) save->SetTargetTimeReset(GameHelper::ToTargetTimeReset(price.TimeCountdown()));
    }
    if (BuyShopDataInfo* counts = BuyCounts()) counts->AddTurnBuy(entry->id, 1);
    UpdateView();
    EventDispatcher* bus = EventDispatcher::Instance();
    bus->Dispatch(kChannel);
    if (entry->ShopType() == IDItem::Energy) bus->Dispatch(StructDefine::QuestUpdateValue{QuestType::BuyEnergy, 1});
    if (entry->ShopType() == IDItem::Gem && IsVideo(price)) bus->Dispatch(StructDefine::QuestUpdateValue{QuestType::FreeGem, 1});
}

void ShopItem::BuyFail() {
    // Nothing is granted or used up, so the player can tap again at once.
    if (const ShopDataBase* entry = DataBase()) FeaturePay::ShowVideoFail("FAILED", entry->Price(), ChargesDiscount());
}

// Unlike the plain cell, the name is shown in capitals without the amount put into it.
void HotDealShopItem::ShowFace() {
    const ShopDataBase* entry = DataBase();
    SetIcon(entry->IconDefault());
    SetName(FeatureTexts::Upper(entry->DisplayName()));
    SetAmount(GameHelper::ToAmount(entry->Rewards().AmountFirstItem(), false));
    ShowDiscount();
}

bool ShopItemPopup::ChargesDiscount() const { return DataBase() != nullptr && DataBase()->Price().Discount() > 0.0f; }

void ShopItemPopup::ShowFace() {
    // The base face comes first because it writes the full price; ShowDiscount then keeps or hides
    // that text.
    ShopItem::ShowFace();
    ShowDiscount();
}

}  // namespace game
