/*
 * Runs a chest opening across two panels, from the offer to the rewards flying out. The contents
 * panel previews what the chest can give and, on its buy button, spends an owned chest or pays the
 * price; once it has finished hiding, it counts the opening and passes the card on. The opening
 * panel rolls and grants the rewards before its timed reveal, which is a chain of delayed calls
 * held in a single tween. Both panels need Initialize first, since that wires their buttons and
 * deactivates them. Callbacks that can outlive a panel hold a Ref and look the panel up again when
 * they run.
 */
#include "game/features/livekit/RefList.h"
#include "game/features/chests/ChestPanels.h"

#include "engine/core/SceneObject.h"
#include "engine/core/TemplateLibrary.h"
#include "engine/core/World.h"
#include "engine/fx/components/SkeletonGraphic.h"
#include "engine/log/Log.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/UiTweenShortcuts.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/framework/helpers/EnumNames.h"
#include "game/data/items/ItemsDatastageSave.h"
#include "game/data/saves/ManagerData.h"
#include "game/data/core/StructDefine.h"
#include "game/data/views/RewardItem.h"
#include "game/data/views/RewardsPanel.h"
#include "game/features/chests/ChestItem.h"
#include "game/features/chests/ChestRules.h"
#include "game/features/livekit/FeaturePay.h"
#include "game/features/livekit/GameRandom.h"
#include "game/framework/widgets/ButtonBase.h"
#include "game/framework/events/EventDispatcher.h"
#include "game/framework/pages/HUDPopup.h"
#include "game/home/routing/BotPage.h"
#include "game/home/routing/HomeServices.h"
#include "game/home/routing/TopPage.h"
#include "game/home/routing/UIHomeManager.h"

#include <fmt/format.h>

#include <algorithm>

namespace game {

namespace {

constexpr float kScaleTime = 0.3f;

// An unset template field is skipped, so a panel works without its optional labels.
void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (engine::Text* t = text.Get()) t->SetText(value);
}

void SetShown(ButtonBase* button, bool shown) {
    if (button != nullptr) button->gameObject().SetActive(shown);
}

void HideBars() {
    if (UIHomeManager* home = UIHomeManager::Current()) {
        home->Hide<TopPage>();
        home->Hide<BotPage>();
    }
}

// Spends one owned chest of the card.
void SpendOwned(ChestItem& card) {
    // The amount is not checked here: both callers make sure that at least one chest is owned
    // first.
    if (ChestDataSave* save = card.DataSave()) save->AddAmount(-1, ChestItem::location, false);
}

}  // namespace

// ---------------------------------------------------------------- contents panel

void ContainsChestPanel::Initialize(OpenChestPanel* openChestPanel) {
    openChestPanel_ = openChestPanel;
    if (RewardsPanel* main = mainRewardsPanel_.Get()) main->Initialize(3);
    if (RewardsPanel* small = smallRewrdsPanel_.Get()) small->Initialize(3);
    gameObject().SetActive(false);
    // Scale zero gives the first OnShow something to grow from; later hides leave the rectangle at
    // zero again.
    if (engine::RectTransform* rect = rectMain_.Get()) rect->SetLocalScale({0.0f, 0.0f, 0.0f});
    if (ButtonBase* b = btnClose_.Get()) b->AddListener(this, &ContainsChestPanel::ButtonClose);
    if (ButtonBase* b = btnBuy_.Get()) b->AddListener(this, &ContainsChestPanel::ButtonBuy);
}

// Empty until a chest has been registered, or once its card is gone.
std::string ContainsChestPanel::BuyText() const {
    const ChestItem* card = chestItem_.Get();
    return card != nullptr ? card->PriceText() : std::string();
}

// Shows the panel for one card. A card without its catalogue or save entry is refused before
// anything changes, so the panel keeps its previous chest and the two references below can be
// taken without further checks.
void ContainsChestPanel::RegisterContains(ChestItem* chestItem) {
    if (chestItem == nullptr || chestItem->DataBase() == nullptr || chestItem->DataSave() == nullptr) return;
    chestItem_ = chestItem;
    // A new card starts with the buy button accepting taps, whatever state the previous opening
    // left behind.
    paying_ = false;
    HideBars();
    const ChestDataBase& chest = *chestItem->DataBase();
    const ChestDataSave& save = *chestItem->DataSave();
    if (engine::Image* icon = previewIcon_.Get()) icon->SetSprite(chest.IconDefault());
    SetText(previewRank_, std::string(EnumNames::Text(save.Rank())));
    SetText(txtButtonBuy_, BuyText());
    if (RewardsPanel* main = mainRewardsPanel_.Get()) main->ShowRewards(ChestRules::Possible(chest), location, false, false);
    // The badge marks a chest that can be opened by watching a video or by spending an owned one.
    // With none owned and any other price type it stays off.
    notiGraphic_.SetState(chest.Price().Type() == PriceData::PriceType::Rewards_Video || save.Amount() >= 1);
    Show();
}

// Ends a closing tween that is still running before the panel is shown again. Left alive, it would
// keep pulling the scale to zero, and its completion would hide the panel that was just reopened.
// The growth starts from the current scale, so reopening halfway does not jump.
void ContainsChestPanel::OnShow(PanelCallback onComplete) {
    engine::RectTransform* rect = rectMain_.Get();
    if (rect != nullptr) engine::DOKill(*rect);
    Panel::OnShow(std::move(onComplete));
    if (rect != nullptr) engine::DOScale(*rect, 1.0f, kScaleTime).SetUpdate(true);
}

void ContainsChestPanel::OnHide(PanelCallback onComplete) {
    engine::RectTransform* rect = rectMain_.Get();
    // With no rectangle to shrink, or with the panel already inactive, there is nothing to
    // animate, so the base hide runs at once and receives the callback directly.
    if (rect == nullptr || !gameObject().activeSelf()) {
        Panel::OnHide(std::move(onComplete));
        return;
    }
    engine::DOKill(*rect);
    engine::Ref<ContainsChestPanel> self(*this);
    engine::DOScale(*rect, 0.0f, kScaleTime).SetUpdate(true).OnComplete([self, onComplete = std::move(onComplete)] {
        // The base hide waits for the shrink to end, otherwise the panel would vanish before it
        // could be seen closing. The call is qualified because a plain OnHide would re-enter this
        // override and start another shrink.
        if (ContainsChestPanel* panel = self.Get()) panel->Panel::OnHide(onComplete);
    });
}

// Brings back the bars that RegisterContains hid. The hide after a purchase does not, so they stay
// away until Claim on the opening panel.
void ContainsChestPanel::ButtonClose() {
    HomeServices::Click(true);
    HomeServices::ShowBars();
    Hide();
}

void ContainsChestPanel::ButtonBuy() {
    HomeServices::Click();
    ChestItem* card = chestItem_.Get();
    // paying_ is set from a completed purchase until the hide has ended, so a tap on the shrinking
    // panel cannot start a second opening.
    if (card == nullptr || card->DataSave() == nullptr || paying_) return;
    // Owned chests go first and the price applies only when none is left. With 2 owned, this tap
    // spends one and starts no payment.
    if (card->DataSave()->Amount() > 0) {
        SpendOwned(*card);
        OnBuyComplete();
        return;
    }
    // The payment may finish after the panel has been destroyed, so its callbacks reach the panel
    // through a Ref and not through `this`.
    engine::Ref<ContainsChestPanel> self(*this);
    FeaturePay::Pay(
        card->DataBase()->Price(), false, ChestItem::location,
        [self] {
            if (ContainsChestPanel* panel = self.Get()) panel->OnBuyComplete();
        },
        [self] {
            if (ContainsChestPanel* panel = self.Get()) panel->OnBuyFail();
        });
}

// Reached both from a spent owned chest and from a completed payment. The quest and OpenChest
// events go out at once, while everything that leads to the opening panel waits for the end of the
// hide.
void ContainsChestPanel::OnBuyComplete() {
    ChestItem* card = chestItem_.Get();
    if (card == nullptr || card->DataBase() == nullptr) return;
    // One opening per payment: the button waits for the panel to have gone.
    paying_ = true;
    const EnumDefine::IDItem id = card->DataBase()->id;
    if (EventDispatcher* bus = EventDispatcher::Instance()) {
        for (EnumDefine::QuestType quest : ChestRules::QuestsOf(id)) bus->Dispatch(StructDefine::QuestUpdateValue{quest, 1});
        bus->Dispatch(StructDefine::OpenChest{id});
    }
    // The card is captured now because chestItem_ could already name another one when the hide
    // ends.
    engine::Ref<ChestItem> cardRef(*card);
    engine::Ref<OpenChestPanel> open = openChestPanel_;
    engine::Ref<ContainsChestPanel> self(*this);
    Hide([cardRef, open, self] {
        // Released before the card is checked, so a card that has gone does not leave the buy
        // button refusing taps.
        if (ContainsChestPanel* panel = self.Get()) panel->paying_ = false;
        ChestItem* chest = cardRef.Get();
        if (chest == nullptr) return;
        chest->OnBuyComplete();
        // The count has to rise before the handover, because RegisterChest rolls with
        // AmountOpened() right away. A count of 0 becomes 1 here, which is the value the
        // first-open rule in Roll looks for.
        if (ChestDataSave* save = chest->DataSave()) save->AddAmountOpened(1);
        if (OpenChestPanel* panel = open.Get()) panel->RegisterChest(chest, {});
    });
}

void ContainsChestPanel::OnBuyFail() {
    if (ChestItem* card = chestItem_.Get()) card->OnBuyFail();
}

// ---------------------------------------------------------------- opening panel

void OpenChestPanel::Initialize() {
    if (ButtonBase* b = btnClaim_.Get()) b->AddListener(this, &OpenChestPanel::ButtonClaim);
    if (ButtonBase* b = btnAgian_.Get()) b->AddListener(this, &OpenChestPanel::ButtonBuyAgian);
    if (ButtonBase* b = btnOpenAgain_.Get()) b->AddListener(this, &OpenChestPanel::ButtonOpenAgain);
    gameObject().SetActive(false);
}

std::vector<RewardItem*> OpenChestPanel::listItem() const { return LiveOf(listItem_); }

bool OpenChestPanel::Ready() const { return btnClaim_ && btnClaim_->gameObject().activeSelf(); }
bool OpenChestPanel::OpenAgainShown() const { return btnOpenAgain_ && btnOpenAgain_->gameObject().activeSelf(); }
bool OpenChestPanel::BuyAgainShown() const { return btnAgian_ && btnAgian_->gameObject().activeSelf(); }

// Binds the panel to a card and starts an opening. Each accepted call leads to a new roll that is
// granted immediately, so it must not be used just to show the panel again.
void OpenChestPanel::RegisterChest(ChestItem* chestItem, std::function<void()> onComplete) {
    if (chestItem == nullptr || chestItem->DataBase() == nullptr) return;
    chestItem_ = chestItem;
    onComplete_ = std::move(onComplete);
    if (engine::SkeletonGraphic* ske = skeChest_.Get()) ske->SetSkeletonAsset(chestItem->DataBase()->SkeletonData(), keyIdle_, true);
    Show();
    PlayAmin();
}

// Keeps the state in locked_, so that StopSequence and OnDestroy can tell whether this panel still
// has a cover to lift.
void OpenChestPanel::Lock(bool locked) {
    locked_ = locked;
    if (HUDPopup* popups = HUDPopup::Instance()) popups->LockBehavior(locked);
}

// Cuts an opening off wherever it stands: first the pending delayed call, then the flights of the
// cells, then the cover. Cells stay at the place and scale they had reached until the next
// GendererRewards deactivates them.
void OpenChestPanel::StopSequence() {
    sequence_.Kill();
    for (RewardItem* cell : listItem())
        if (auto* rect = dynamic_cast<engine::RectTransform*>(&cell->transform())) engine::DOKill(*rect);
    if (locked_) Lock(false);
}

// Runs one opening from the roll to the reveal. The previous run is stopped first, so that its
// delayed calls cannot reveal cells of the new roll and its unlock cannot undo the new lock.
void OpenChestPanel::PlayAmin() {
    StopSequence();
    GendererRewards();
    Lock(true);
    engine::SkeletonGraphic* ske = skeChest_.Get();
    if (ske != nullptr && ske->HasAnimation(keyIdle_)) ske->SetAnimation(keyIdle_, true);
    SetShown(btnClaim_.Get(), false);
    SetShown(btnAgian_.Get(), false);
    SetShown(btnOpenAgain_.Get(), false);
    engine::TweenManager* tweens = engine::TweenSystem::Of(world());
    if (tweens == nullptr) return;
    engine::Ref<OpenChestPanel> self(*this);
    sequence_ = tweens->DelayedCall(kWait, [self] {
        OpenChestPanel* panel = self.Get();
        if (panel == nullptr) return;
        engine::SkeletonGraphic* chest = panel->skeChest_.Get();
        // A missing skeleton or animation counts as length 0, so the reveal still follows. With a
        // 1.5 s animation the rewards start 1.0 s into it, which is 1.8 s after PlayAmin including
        // kWait.
        const float length = chest != nullptr && chest->HasAnimation(panel->keyAttack_) ? chest->SetAnimation(panel->keyAttack_, false) : 0.0f;
        engine::TweenManager* manager = engine::TweenSystem::Of(panel->world());
        if (manager == nullptr) return;
        // Stored in the same field as the call that is now running, so StopSequence needs to kill
        // only one tween at any stage.
        panel->sequence_ = manager->DelayedCall(length * 2.0f / 3.0f, [self] {
            OpenChestPanel* p = self.Get();
            ChestItem* card = p != nullptr ? p->chestItem_.Get() : nullptr;
            if (card == nullptr || card->DataBase() == nullptr || card->DataSave() == nullptr) return;
            p->ShowRewards(0);
            const PriceData& price = card->DataBase()->Price();
            const int owned = card->DataSave()->Amount();
            if (ButtonBase* again = p->btnAgian_.Get()) again->SetText(price.PriceDiscount());
            SetText(p->txtPriceOrigin_, price.PriceLocalize());
            SetText(p->txtOpenAgain_, fmt::format("{}/1", owned));
            SetShown(p->btnClaim_.Get(), true);
            // Buying again is never offered: the owned count does not fall below zero.
            p->isBuy_ = owned < 0;
            const bool buyAgain = price.Type() != PriceData::PriceType::Rewards_Video && p->isBuy_;
            SetShown(p->btnAgian_.Get(), buyAgain);
            if (engine::Text* origin = p->txtPriceOrigin_.Get()) origin->gameObject().SetActive(buyAgain);
            // As isBuy_ is false for every count from zero up, this button shows exactly when at
            // least one chest is left.
            SetShown(p->btnOpenAgain_.Get(), owned >= 1 && !p->isBuy_);
        }, true);
    }, true);
}

// Rolls and grants the rewards, then prepares a hidden cell for each. When the card's data or the
// save hub is missing, the list stays empty and nothing is granted.
void OpenChestPanel::GendererRewards() {
    rewardsRecive_ = RewardsData();
    ChestItem* card = chestItem_.Get();
    ManagerData* data = ManagerData::Instance();
    if (card == nullptr || card->DataBase() == nullptr || card->DataSave() == nullptr || data == nullptr) return;
    rewardsRecive_ = ChestRules::Roll(*card->DataBase(), card->DataSave()->AmountOpened(), GameRandom::Source(), data->dataBase);
    // Granted as rolled: the reveal and Claim only show what the player already has.
    for (const RewardData& reward : rewardsRecive_.Datastage()) reward.ClaimReward(location, false);

    // Cells destroyed since the last opening are dropped first, so the live ones can be reused by
    // index.
    std::erase_if(listItem_, [](const engine::Ref<RewardItem>& cell) { return !cell; });
    const std::size_t count = rewardsRecive_.Datastage().size();
    // Covers the longer of the two lists. With 5 old cells and 3 rewards, cells 0 to 2 are
    // refilled and 3 and 4 only hidden; with 2 old cells and 3 rewards, one cell is created.
    const std::size_t cells = std::max(listItem_.size(), count);
    for (std::size_t i = 0; i < cells; ++i) {
        RewardItem* cell = i < listItem_.size() ? listItem_[i].Get() : nullptr;
        if (cell == nullptr) {
            engine::RectTransform* parent = contents_.Get();
            engine::SceneObject* copy = parent != nullptr ? world().templates().Instantiate(itemPrefab_, &parent->gameObject()) : nullptr;
            cell = copy != nullptr ? copy->GetComponent<RewardItem>() : nullptr;
            if (cell == nullptr) {
                engine::Log::Error("[OpenChestPanel] no reward cell from '{}'", itemPrefab_);
                if (copy != nullptr) world().DestroyImmediate(*copy);
                // Only the display suffers here: the rewards are already granted, and ShowRewards
                // also stops at the end of the cell list. Existing cells come first in the loop,
                // so all of them have been hidden by now.
                break;
            }
            copy->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
            cell->Initialize(nullptr, nullptr);
            listItem_.emplace_back(cell);
        }
        if (i < count) cell->UpdateView(rewardsRecive_.Datastage()[i]);
        cell->gameObject().SetActive(false);
    }
}

// Flies out one cell and schedules the next index. The call past the last cell ends the chain and
// lifts the input cover, so with 3 rewards the cover goes about 0.3 s after the first cell starts.
void OpenChestPanel::ShowRewards(int index) {
    const int count = static_cast<int>(rewardsRecive_.Datastage().size());
    if (index >= count || index >= static_cast<int>(listItem_.size())) {
        Lock(false);
        return;
    }
    RewardItem* cell = listItem_[index].Get();
    auto* rect = cell != nullptr ? dynamic_cast<engine::RectTransform*>(&cell->transform()) : nullptr;
    engine::RectTransform* area = contents_.Get();
    if (rect != nullptr && area != nullptr) {
        engine::DOKill(*rect);
        cell->gameObject().SetActive(true);
        rect->SetLocalScale({0.0f, 0.0f, 0.0f});
        // Calculator measures a cell's centre from the top left corner with y negative downwards.
        // These anchors and the central pivot match that; changing either would shift the whole
        // grid.
        rect->SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
        rect->SetPivot({0.5f, 0.5f});
        rect->SetLocalRotation(0.0f);
        // Starts the flight near the chest. This comes after the anchors and pivot, because the
        // anchored position that DOAnchorPos starts from depends on them.
        if (engine::SkeletonGraphic* ske = skeChest_.Get()) rect->SetPosition(ske->transform().position() + engine::Vec3{0.2f, 0.2f, 0.0f});
        const engine::Vec2 place = ChestRules::Calculator(area->size(), rect->size(), spacing_, index);
        // A flight takes 0.2 s and the next cell follows after 0.1 s, so neighbouring flights
        // overlap.
        engine::DOScale(*rect, 1.0f, kFly);
        engine::DOAnchorPos(*rect, place, kFly);
        // 1080 degrees are three full turns, so the cell lands upright.
        engine::DOLocalRotate(*rect, 1080.0f, kFly, engine::RotateMode::Exact);
    }
    engine::TweenManager* tweens = engine::TweenSystem::Of(world());
    if (tweens == nullptr) return;
    engine::Ref<OpenChestPanel> self(*this);
    sequence_ = tweens->DelayedCall(kStep, [self, index] {
        if (OpenChestPanel* panel = self.Get()) panel->ShowRewards(index + 1);
    }, true);
}

void OpenChestPanel::ButtonClaim() {
    HomeServices::Click();
    HomeServices::ShowBars();
    Hide();
}

void OpenChestPanel::ButtonBuyAgian() {
    HomeServices::Click();
    ChestItem* card = chestItem_.Get();
    if (card == nullptr || card->DataBase() == nullptr) return;
    engine::Ref<OpenChestPanel> self(*this);
    FeaturePay::Pay(
        card->DataBase()->Price(), true, "",
        [self] {
            if (OpenChestPanel* panel = self.Get()) panel->OnBuyComplete();
        },
        [self] {
            if (OpenChestPanel* panel = self.Get()) panel->OnBuyFail();
        });
}

void OpenChestPanel::ButtonOpenAgain() {
    HomeServices::Click();
    ChestItem* card = chestItem_.Get();
    // The count is checked again at the tap, so SpendOwned is not reached with nothing to spend
    // even if the button is still visible.
    if (card == nullptr || card->DataSave() == nullptr || card->DataSave()->Amount() < 1) return;
    SpendOwned(*card);
    OnBuyComplete();
}

// Replays the opening on the same panel with a new roll. Unlike the contents panel's handler, it
// sends no quest events and does not raise the opened count.
void OpenChestPanel::OnBuyComplete() {
    ChestItem* card = chestItem_.Get();
    if (card == nullptr) return;
    card->OnBuyComplete();
    PlayAmin();
}

void OpenChestPanel::OnBuyFail() {
    if (ChestItem* card = chestItem_.Get()) card->OnBuyFail();
}

void OpenChestPanel::OnHide(PanelCallback onComplete) {
    // Stopped before the base hide, so no delayed call reveals a cell on a closing panel.
    StopSequence();
    Panel::OnHide(std::move(onComplete));
}

void OpenChestPanel::OnDestroy() {
    // The cover belongs to the popup layer and would outlive this panel, leaving input blocked
    // after a page is torn down in the middle of an opening.
    if (locked_ && HUDPopup::Instance() != nullptr) HUDPopup::Instance()->LockBehavior(false);
    Panel::OnDestroy();
}

}  // namespace game
