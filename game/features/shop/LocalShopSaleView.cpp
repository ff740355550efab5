/*
 * Fills the view of a sale pack, runs its countdown and pays for the pack. An owner hands over the
 * pack and its record with SetView, calls Show, and only then sets the click handlers, since Show
 * clears them. Show writes texts, prices, countdown and rewards in that order, and the ship view
 * replaces the steps for texts, prices and rewards. Reward cells are kept in lists and reused from
 * one Show to the next. BuyPack is static and takes from the view only its pack, so the payment
 * callbacks do not need the view to stay alive.
 */
#include "game/features/shop/LocalShopSaleView.h"

#include "engine/core/SceneObject.h"
#include "engine/core/TemplateLibrary.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/saves/DataClock.h"
#include "game/data/items/ItemsDatastageBase.h"
#include "game/data/economy/RewardsData.h"
#include "game/data/ships/ShipDataBase.h"
#include "game/features/FeatureKitA.h"
#include "game/features/livekit/FeaturePay.h"
#include "game/features/livekit/FeatureTexts.h"
#include "game/features/livekit/GameRandom.h"
#include "game/features/livekit/RefList.h"
#include "game/features/shop/ShopPanel.h"
#include "game/framework/widgets/ButtonBase.h"
#include "game/framework/pools/PoolExtensions.h"
#include "game/home/dialogs/ConfirmPage.h"
#include "game/home/dialogs/RewardsReceipt.h"

#include <fmt/format.h>

#include <cmath>
#include <memory>

namespace game {

namespace {

void SetText(engine::Text* text, const std::string& value) {
    if (text != nullptr) text->SetText(value);
}

void SetShown(engine::Text* text, bool shown) {
    if (text != nullptr) text->gameObject().SetActive(shown);
}

// Both corners of the rectangle's anchors, size and position zero.
void Place(engine::RectTransform* rect, engine::Vec2 anchorMin, engine::Vec2 anchorMax) {
    // With size and position at zero the rectangle covers exactly the area between its anchors, so
    // equal anchors collapse it to nothing. ShowRewards uses that to take a reward group out of
    // the layout.
    if (rect == nullptr) return;
    rect->SetAnchorMin(anchorMin);
    rect->SetAnchorMax(anchorMax);
    rect->SetSizeDelta({0.0f, 0.0f});
    rect->SetAnchoredPosition({0.0f, 0.0f});
}

}  // namespace

// ---------------------------------------------------------------- buying

void LocalShopSaleView::BuyPack(LocalShopSaleView& view, std::string_view location, std::function<void()> then) {
    const LocalShopDataBase* pack = view.Model();
    if (pack == nullptr) return;
    const PriceData& price = pack->Price();
    // An owned copy, because the callbacks may run after the string_view's text is gone. The
    // failure callback holds its own copy of the price for the same reason.
    const std::string where(location);
    FeaturePay::Pay(
        price, price.Discount() > 0.0f, where,
        [pack, where, then = std::move(then)] {
            // Granted at once: the receipt only shows what the player already owns.
            RewardsData granted = pack->Rewards().GenererRewardsClaim(GameRandom::Source());
            // The rewards are rolled once, and the same object is claimed and shown, so the
            // receipt matches what was granted. The caller's continuation comes last, after the
            // grant.
            granted.ClaimRewards(where, false);
            RewardsReceipt::Show(granted, where);
            if (then) then();
        },
        [price] {
            // Only a price paid in an item has something to get more of; other price types end in
            // the general failure message.
            if (price.Type() == PriceData::PriceType::Item) ConfirmPage::ShowGetMore(price.NotifyBuyFail(), price.IdItem());
            else FeaturePay::ShowVideoFail("FAILED", price);
        });
}

std::string LocalShopSaleView::SaleTimeText(float seconds) {
    // Rounds down to whole seconds and turns negative times into zero. 90061.9 seconds become
    // 90061, which is 25 hours, 1 minute and 1 second; the hours wrap at 24, so the text is
    // "01:01:01".
    const long long whole = std::max(0LL, static_cast<long long>(std::floor(seconds)));
    return fmt::format("{:02}:{:02}:{:02}", (whole / 3600) % 24, (whole / 60) % 60, whole % 60);
}

// ---------------------------------------------------------------- the view

void LocalShopSaleView::Start() {
    // The button listeners are added once and read onBuy_ and onInfo_ at the moment of the click.
    // Owners can therefore replace the handlers after each Show without touching the buttons, and
    // a click with no handler set does nothing.
    if (!wired_) {
        wired_ = true;
        engine::Ref<LocalShopSaleView> self(*this);
        if (ButtonBase* buy = buyButton_.Get()) buyToken_ = buy->AddListener([self] {
            if (LocalShopSaleView* view = self.Get(); view != nullptr && view->onBuy_) view->onBuy_(view);
        });
        if (ButtonBase* info = infoButton_.Get()) infoToken_ = info->AddListener([self] {
            if (LocalShopSaleView* view = self.Get(); view != nullptr && view->onInfo_) view->onInfo_(view);
        });
    }
    // Start puts the flag back to true, so an owner that wants false has to set it after Start has
    // run and before Show.
    ShowSpecialReward = true;
}

// A disabled view keeps no running countdown; the next Show starts a new one from the record's
// finish time.
void LocalShopSaleView::OnDisable() { countdownTime_.DisposeStream(); }

void LocalShopSaleView::OnDestroy() {
    countdownTime_.DisposeStream();
    // The tokens are those that Start got from AddListener, so only this view's own listeners are
    // taken off the buttons.
    if (ButtonBase* buy = buyButton_.Get()) buy->RemoveListener(buyToken_);
    if (ButtonBase* info = infoButton_.Get()) info->RemoveListener(infoToken_);
    View::OnDestroy();
}

// The template's forceShowReward overrides the pack's own setting, but without a pack there is
// nothing to list. The ship view uses the same test.
bool LocalShopSaleView::ListsRewards() const { return model_ != nullptr && (forceShowReward_ || model_->ShowReward()); }

void LocalShopSaleView::ShowTexts() {
    // A pack without an icon leaves the picture as it is.
    if (engine::Image* icon = packIcon_.Get(); icon != nullptr && !model_->IconDefault().empty()) icon->SetSprite(model_->IconDefault());
    SetText(packName_.Get(), FeatureTexts::Upper(model_->DisplayName()));
    SetText(packDescription_.Get(), model_->DisplayDescription());
}

void LocalShopSaleView::ShowPrices() {
    const PriceData& price = model_->Price();
    // With a discount the full price goes to originPrice and the reduced one to currentPrice.
    // Without one originPrice is hidden, and currentPrice carries the full price.
    const bool discount = price.Discount() > 0.0f;
    SetShown(originPrice_.Get(), discount);
    if (discount) SetText(originPrice_.Get(), price.PriceLocalize());
    SetText(currentPrice_.Get(), discount ? price.PriceDiscount() : price.PriceLocalize());
}

void LocalShopSaleView::StartCountdown() {
    // Enables the button again, since an earlier countdown on this view may have ended and
    // disabled it. The old countdown is disposed before anything is written, so it cannot
    // overwrite the new pack's time.
    if (ButtonBase* buy = buyButton_.Get()) buy->SetState(true);
    countdownTime_.DisposeStream();
    SetText(saleTime_.Get(), "00:00:00");
    // Value packs are shown without a record: the time stays at zero and the button stays enabled.
    if (data_ == nullptr) return;
    // The subtraction is done on the ticks, before the conversion to float. Converting the two
    // times first would lose precision, as a float holds only about seven digits.
    const float left = static_cast<float>(data_->PackFinishTime() - DataClock::Now()) / static_cast<float>(engine::kTicksPerSecond);
    if (left <= 0.0f) return;
    // Writes the remaining time now instead of relying on the timer's first update to replace the
    // zeros.
    OnCooldownUpdate(left);
    engine::Ref<LocalShopSaleView> self(*this);
    countdownTime_ = CountdownTime(
        left,
        [self](float secondsLeft) {
            if (LocalShopSaleView* view = self.Get()) view->OnCooldownUpdate(secondsLeft);
        },
        [self] {
            if (LocalShopSaleView* view = self.Get()) view->OnCooldownCompleted();
        },
        1.0f);
}

void LocalShopSaleView::Show() {
    // Drops the handlers of the previous showing, even when there is no pack, so a reused view
    // cannot call an old owner. OnBuy and OnInfo must therefore be set after this call.
    onBuy_ = nullptr;
    onInfo_ = nullptr;
    if (model_ == nullptr) return;
    ShowTexts();
    ShowPrices();
    StartCountdown();
    ShowRewards();
}

void LocalShopSaleView::ShowRewards() {
    if (!ListsRewards()) {
        // The cells are only deactivated and stay in their lists, ready for a later pack that does
        // list its rewards.
        for (RewardItem* cell : LiveOf(noramlViews_)) cell->gameObject().SetActive(false);
        for (RewardItem* cell : LiveOf(specialViews_)) cell->gameObject().SetActive(false);
        return;
    }
    // Special rewards keep their own rectangle, which the placement below sizes for them; without
    // ShowSpecialReward they only take the normal cell template.
    ShowCollectionItem(noramlViews_, normalRewardView_, normalRewardLayout_.Get(), model_->GetNoramalReward());
    ShowCollectionItem(specialViews_, ShowSpecialReward ? specialRewardView_ : normalRewardView_, specialRewardLayout_.Get(),
                       model_->GetSpecialReward());
    engine::RectTransform* normal = normalRewardLayout_.Get();
    engine::RectTransform* special = specialRewardLayout_.Get();
    // Anchors run from 0 at the bottom to 1 at the top. With an index of 2 and special rewards
    // present, the normal group gets the upper half and the special group the lower half. An index
    // of 0 or less gives the special group the whole area, and a positive index without special
    // rewards gives it to the normal group.
    if (model_->specialRewardIndex > 0 && model_->HasSpecialReward()) {
        Place(normal, {0.0f, 0.5f}, {1.0f, 1.0f});
        Place(special, {0.0f, 0.0f}, {1.0f, 0.5f});
    } else if (model_->specialRewardIndex <= 0) {
        Place(normal, {0.0f, 0.0f}, {0.0f, 0.0f});
        Place(special, {0.0f, 0.0f}, {1.0f, 1.0f});
    } else {
        Place(normal, {0.0f, 0.0f}, {1.0f, 1.0f});
        Place(special, {0.0f, 0.0f}, {0.0f, 0.0f});
    }
}

void LocalShopSaleView::ShowCollectionItem(std::vector<engine::Ref<RewardItem>>& list, const std::string& prefab,
                                           engine::RectTransform* parent, const RewardsData& rewards) {
    if (prefab.empty() || parent == nullptr) return;
    const auto& entries = rewards.datastage;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // Cell i belongs to entry i. A slot whose cell has been destroyed gives null here and is
        // filled again below, in the same place. A live cell is reused whatever the prefab
        // argument says, so a changed template affects only newly built cells.
        RewardItem* cell = i < list.size() ? list[i].Get() : nullptr;
        if (cell == nullptr) {
            engine::SceneObject* object = world().templates().Instantiate(prefab, &parent->gameObject());
            cell = object != nullptr ? object->GetComponent<RewardItem>() : nullptr;
            if (cell == nullptr) {
                engine::Log::Error("[LocalShopSaleView] {}: the reward cell '{}' does not build", gameObject().name(), prefab);
                return;
            }
            // Every earlier slot has been filled by now, so when i is past the end it equals the
            // list's size, and appending keeps cell and entry numbers in step.
            if (i < list.size()) list[i] = engine::Ref<RewardItem>(*cell);
            else list.emplace_back(*cell);
        }
        // A list's cells live under the rectangle it was last shown in.
        if (cell->transform().parent() != &parent->transform()) cell->transform().SetParent(&parent->transform(), false);
        cell->gameObject().SetActive(true);
        cell->UpdateView(entries[i]);
    }
    // Cells left over from a longer pack are hidden, not destroyed: with 5 cells and 3 rewards,
    // cells 3 and 4 are switched off.
    for (std::size_t i = entries.size(); i < list.size(); ++i)
        if (RewardItem* cell = list[i].Get()) cell->gameObject().SetActive(false);
}

void LocalShopSaleView::OnCooldownUpdate(float seconds) { SetText(saleTime_.Get(), SaleTimeText(seconds)); }

// Ends the sale only on screen. The save record is not changed here, and the button stays disabled
// until the next StartCountdown.
void LocalShopSaleView::OnCooldownCompleted() {
    SetText(saleTime_.Get(), "00:00:00");
    if (ButtonBase* buy = buyButton_.Get()) buy->SetState(false);
    countdownTime_.DisposeStream();
}

std::vector<RewardItem*> LocalShopSaleView::NormalCells() const { return ShownOf(noramlViews_); }

std::vector<RewardItem*> LocalShopSaleView::SpecialCells() const { return ShownOf(specialViews_); }

// ---------------------------------------------------------------- the ship view

void LocalShopShipPopup::SetIdShip(EnumDefine::IDItem id) {
    idShip_ = id;
    const ItemsDatastageBase* config = FeatureKitA::Config();
    shipDataBase_ = config != nullptr ? config->GetItemData<ShipDataBase>(id) : nullptr;
}

void LocalShopShipPopup::ShowTexts() {
    // The ship view takes its picture from the pack's icon for rank C instead of the default icon;
    // an empty name keeps the current picture.
    const std::string icon = model_->IconRank(EnumDefine::IDRank::C);
    if (engine::Image* image = packIcon_.Get(); image != nullptr && !icon.empty()) image->SetSprite(icon);
    SetText(packName_.Get(), FeatureTexts::Upper(model_->DisplayName()));
    const std::string ship = shipDataBase_ != nullptr ? shipDataBase_->DisplayName() : std::string();
    SetText(packDescription_.Get(), "UNLOCK <color=yellow>" + ship + "</color> + EXTRABONUS");
}

void LocalShopShipPopup::ShowPrices() {
    const PriceData& price = model_->Price();
    // Compares the displayed texts, where the base view checks the discount value. If a discount
    // leaves both texts the same, only one price is shown.
    const bool differs = price.PriceDiscount() != price.PriceLocalize();
    SetShown(originPrice_.Get(), differs);
    if (differs) SetText(originPrice_.Get(), price.PriceLocalize());
    SetText(currentPrice_.Get(), differs ? price.PriceDiscount() : price.PriceLocalize());
}

void LocalShopShipPopup::ShowRewards() {
    if (!ListsRewards()) {
        for (RewardItem* cell : LiveOf(noramlViews_)) cell->gameObject().SetActive(false);
        return;
    }
    const RewardsData normal = model_->GetNoramalReward();
    const std::vector<RewardItem*> cells = LiveOf(rewardItems_);
    // These cells come from the template and no further ones are built. With 4 cells and 6 rewards
    // the error is logged and the first 4 rewards are shown.
    if (cells.size() < normal.datastage.size())
        engine::Log::Error("[LocalShopShipPopup] {} reward cells for {} rewards of pack {}", cells.size(), normal.datastage.size(),
                           static_cast<int>(model_->id));
    for (std::size_t i = 0; i < cells.size() && i < normal.datastage.size(); ++i) cells[i]->UpdateView(normal.datastage[i]);
    SpawnShipAnim(idShip_);
}

void LocalShopShipPopup::SpawnShipAnim(EnumDefine::IDItem idShip) {
    // The old preview goes back to the pool before the search, and the reference is cleared with
    // it. Whichever way the method ends early, anim_ does not point at a recycled object.
    if (engine::SceneObject* previous = anim_.Get()) PoolExtensions::Recycle(*previous);
    anim_ = engine::Ref<engine::SceneObject>();
    const AnimShipPopup* entry = nullptr;
    // The search does not stop at the first match, so if the template lists a ship twice the last
    // entry is used.
    for (const AnimShipPopup& candidate : lstAnimShipPopups_)
        if (candidate.iD == idShip) entry = &candidate;
    engine::RectTransform* parent = specialRewardLayout_.Get();
    // The preview hangs under the special reward rectangle, so a missing rectangle is reported in
    // the same way as a ship without an entry.
    if (entry == nullptr || parent == nullptr) {
        engine::Log::Error("[LocalShopShipPopup] no preview of ship {}", static_cast<int>(idShip));
        return;
    }
    engine::SceneObject* copy = PoolExtensions::Spawn(entry->shipAnim, &parent->transform(), engine::Vec3{}, true);
    if (copy == nullptr) return;
    if (auto* rect = copy->GetComponent<engine::RectTransform>()) rect->SetAnchoredPosition({0.0f, 0.0f});
    anim_ = engine::Ref<engine::SceneObject>(*copy);
}

}  // namespace game
