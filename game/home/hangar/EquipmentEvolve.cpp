/*
 * Runs the hangar's evolve flow, from comparing an item's present and next rank to the
 * congratulation, and fills the item information page. RegisterEvelvo binds the panel to one card,
 * and UpdateView draws from that card's table row and save record. ButtonEvolve asks HangarRules
 * for a plan, applies it, locks the popup layer and shakes the panel; after the shake FinishEvolve
 * unlocks, shows the congratulation and leaves through OnBack. lockedPopup_ records that this
 * panel holds the lock, so whatever ends the panel early has to go through Unlock.
 */
#include "game/home/hangar/EquipmentEvolve.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/UiTweenShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/items/ItemViewBase.h"
#include "game/data/items/ItemsDatastageSave.h"
#include "game/data/saves/ManagerData.h"
#include "game/data/ships/UpgradeEvovleDataBase.h"
#include "game/framework/helpers/GameHelper.h"
#include "game/framework/pages/HUDPopup.h"
#include "game/match/screens/ConfirmPage.h"
#include "game/home/hangar/EquipmentGrid.h"
#include "game/home/hangar/HangarRules.h"
#include "game/home/hangar/HangarSpawn.h"
#include "game/home/routing/HomeServices.h"
#include "game/home/routing/TopPage.h"
#include "game/services/audio/SFXHome.h"

#include <fmt/format.h>

#include <algorithm>

namespace game {

using IDItem = EnumDefine::IDItem;
using IDRank = EnumDefine::IDRank;
using ItemType = EnumDefine::ItemType;

namespace {

// Asks Initialized first, so that Instance is not called before the data has been set up.
ManagerData* Data() { return ManagerData::Initialized() ? ManagerData::Instance() : nullptr; }

const ItemBaseData* RowOf(IDItem id) {
    const ManagerData* data = Data();
    return data != nullptr ? data->dataBase.GetItemData(id) : nullptr;
}
ItemSaveData* RecordOf(IDItem id) {
    const ItemsDatastageSave* save = HomeServices::Save();
    return save != nullptr ? save->GetItemData(id) : nullptr;
}

// Animates only an image that is active in the hierarchy; on a hidden one the amount is set at
// once, so it is already right when the image appears.
void Fill(const engine::Ref<engine::Image>& ref, float amount, float seconds) {
    engine::Image* image = ref.Get();
    if (image == nullptr) return;
    if (image->gameObject().activeInHierarchy()) engine::DOFillAmount(*image, amount, seconds).SetUpdate(true);
    else image->SetFillAmount(amount);
}

// Share of a price that is held, kept between 0 and 1: 30 of 40 gives 0.75 and 50 of 40 gives 1. A
// need of zero or less counts as full, which also avoids a division by zero.
float Ratio(int have, int need) { return need > 0 ? std::clamp(static_cast<float>(have) / static_cast<float>(need), 0.0f, 1.0f) : 1.0f; }

}  // namespace

// ---------------------------------------------------------------- item views

void TranformerItemEvolve::UpdateView(IDRank rank) {
    const ItemBaseData* row = DataBase();
    SetRank(rank);
    SetActiveEquiped(false);
    // The old preview goes back before the row is checked, so a cell without a row does not keep a
    // ship from its last use.
    preview_.Return();
    if (row == nullptr) return;
    // A ship is drawn as a preview hung on the icon's object, any other type as a plain picture.
    if (row->type == ItemType::Ship) {
        SetActiveIcon(false);
        engine::Image* icon = imgIcon();
        if (icon != nullptr) preview_.Show(row->id, rank, icon->gameObject(), 0.5f);
        if (icon != nullptr && preview_.Get() != nullptr) {
            // The icon's object carries the preview; the icon's own picture stays off.
            icon->gameObject().SetActive(true);
            icon->SetColor({1, 1, 1, 0});
        }
    } else {
        SetActiveIcon(true);
        // Brings back the alpha that a ship shown earlier in this cell set to 0.
        if (engine::Image* icon = imgIcon()) icon->SetColor({1, 1, 1, 1});
    }
    SetIcon(row->IconRank(rank));
    SetRectImage(row->type, {20.0f, 20.0f});
}

engine::Transform* TranformerItemEvolve::imgIconTransform() const {
    engine::Image* icon = imgIcon();
    return icon != nullptr ? &icon->transform() : nullptr;
}

// A preview still held goes back before the base class tears the view down.
void TranformerItemEvolve::OnDestroy() {
    preview_.Return();
    ItemViewDefine::OnDestroy();
}

// Without a save record the item shows an amount of 0 and the rank of its table row.
void DebrisItemEvolve::UpdateView() {
    const ItemBaseData* row = DataBase();
    const ItemSaveData* record = DataSave();
    if (row == nullptr) return;
    SetIcon(row->IconDefault());
    SetAmount(GameHelper::ToAmount(record != nullptr ? record->amount : 0, true));
    SetRank(record != nullptr ? record->rank : row->rank);
    SetRectImage(row->type, {15.0f, 15.0f});
}

// Reuses rows by index. With 3 rows built and 5 stats, rows 0 to 2 are rewritten and two more are
// made; with 2 stats the third row is hidden and kept for later. An empty set hides all of them,
// which is how the evolve panel clears its list.
void StatsPanel::RegisterStatses(const StatsesDefine& current, const StatsesDefine* last) {
    const std::size_t count = current.datastage.size();
    const std::size_t n = std::max(listItem_.size(), count);
    // Taken before the loop because emplace_back below makes listItem_ grow while the loop runs.
    const std::size_t rows = listItem_.size();
    for (std::size_t i = 0; i < n; ++i) {
        // Null when there is no earlier set or it is shorter than the current one; the row is then
        // filled without a value to compare with.
        const StatsDefine* previous = last != nullptr && i < last->datastage.size() ? &last->datastage[i] : nullptr;
        if (i >= rows) {
            engine::RectTransform* parent = contents_.Get();
            auto* row = parent != nullptr ? HangarSpawn::Cell<StatsItem>(world(), itemPrefab_, parent->gameObject(), "StatsPanel") : nullptr;
            // Stopping here keeps gaps out of listItem_, so that row i goes on standing for stat
            // i.
            if (row == nullptr) return;
            row->UpdateUI(&current.datastage[i], previous);
            listItem_.emplace_back(row);
        } else if (StatsItem* row = listItem_[i].Get()) {
            row->gameObject().SetActive(i < count);
            if (i < count) row->UpdateUI(&current.datastage[i], previous);
        }
    }
}

// ---------------------------------------------------------------- the evolve panel

void EquipmentEvolvePanel::Initialize(EquipmentPanel* grid) {
    equipmentPanel_ = grid;
    if (ButtonBase* evolve = btnEvolve_.Get()) evolve->AddListener(this, &EquipmentEvolvePanel::ButtonEvolve);
    if (ButtonBase* back = btnBack_.Get()) back->AddListener(this, &EquipmentEvolvePanel::ButtonBack);
    if (ButtonBase* close = btnClose_.Get()) close->AddListener(this, &EquipmentEvolvePanel::ButtonBack);
    // The panel starts hidden and opens through RegisterEvelvo.
    Hide();
}

// The card has to be stored before UpdateView, which reads everything from it. The back handler
// pushed here is the one that OnBack drops.
void EquipmentEvolvePanel::RegisterEvelvo(EquipmentItem* card) {
    equipmentItem_ = card;
    HomeServices::PushBack(BackCallback::Of(this, &EquipmentEvolvePanel::OnBack));
    Show();
    UpdateView();
}

void EquipmentEvolvePanel::UpdateView() {
    // Old stat rows are cleared before the checks below, so they do not linger when one of them
    // returns early.
    if (StatsPanel* stats = statsPanel_.Get()) stats->RegisterStatses(StatsesDefine{}, nullptr);
    EquipmentItem* card = equipmentItem_.Get();
    const UpgradeEvovleDataBase* row = card != nullptr ? card->Upgradable() : nullptr;
    ItemSaveData* record = card != nullptr ? card->DataSave() : nullptr;
    const ManagerData* data = Data();
    if (row == nullptr || record == nullptr || data == nullptr) return;
    const IDRank rank = record->rank;
    // At the top rank there is no further rank to preview or price, so this returns before the
    // step below could go past MaxRank.
    if (static_cast<int>(rank) >= static_cast<int>(row->MaxRank())) {
        if (ButtonBase* evolve = btnEvolve_.Get()) evolve->SetSprite(data->smallsData.sprButtonNocor);
        if (engine::SceneObject* dot = notiGraphic_.Get()) dot->SetActive(false);
        return;
    }
    // Relies on the ranks being consecutive enum values in ascending order.
    const IDRank next = static_cast<IDRank>(static_cast<int>(rank) + 1);
    if (TranformerItemEvolve* left = tranformerItemLeft_.Get()) {
        left->Initialize(row, record);
        left->UpdateView(rank);
    }
    if (TranformerItemEvolve* right = tranformerItemRight_.Get()) {
        right->Initialize(row, record);
        right->UpdateView(next);
    }
    // A rank below the top one without a debris price is an error in the table, so it is logged;
    // the two previews are already drawn by then.
    const std::optional<PriceData> debris = row->GetDebrisPriceEvolve(next);
    if (!debris) {
        engine::Log::Error("[EquipmentEvolvePanel] {} has no evolve row for its next rank", EnumNames::Text(row->id));
        return;
    }
    const int own = HomeServices::Owned(debris->idItem);
    // Debris of the support item fills the gap left by the item's own. For a price of 50 with 30
    // own and 10 support, have is 40: the first bar goes to 0.6, the golden one to 0.8, and the
    // text reads 40/50.
    const int have = own + HomeServices::Owned(row->IdItemSupport());
    if (DebrisItemEvolve* left = debrisItemLeft_.Get()) left->Initialize(RowOf(debris->idItem), RecordOf(debris->idItem));
    if (DebrisItemEvolve* right = debrisItemRight_.Get()) right->Initialize(RowOf(row->IdItemSupport()), RecordOf(row->IdItemSupport()));
    Fill(imgDebrisProcess_, Ratio(own, debris->amount), 0.2f);
    Fill(imgDebrisGoldenProcess_, Ratio(have, debris->amount), 0.2f);
    if (engine::Text* amount = txtAmountDebris_.Get()) amount->SetText(fmt::format("{0}/{1}", have, debris->amount));
    // Gems play no part in this test. With enough debris but too few gems the button still looks
    // ready, and ButtonEvolve answers the tap with the offer to get more.
    const bool enough = have >= debris->amount;
    if (engine::SceneObject* dot = notiGraphic_.Get()) dot->SetActive(enough);
    if (ButtonBase* evolve = btnEvolve_.Get()) {
        evolve->SetSprite(enough ? data->smallsData.sprButtonYellow : data->smallsData.sprButtonNocor);
        // The gems the evolve takes are shown on its button before they are taken.
        const std::optional<PriceData> gems = row->GetGemPriceEvolve(next);
        // Without a gem price, or with one of zero, the label is the bare word.
        evolve->SetText(gems && gems->amount > 0 ? "EVOLVE\n" + gems->PriceLocalize() : std::string("EVOLVE"));
    }
}

std::string EquipmentEvolvePanel::AmountText() const {
    const engine::Text* amount = txtAmountDebris_.Get();
    return amount != nullptr ? amount->text() : std::string();
}

std::string EquipmentEvolvePanel::EvolveLabel() const {
    const ButtonBase* evolve = btnEvolve_.Get();
    const engine::Text* title = evolve != nullptr ? evolve->txtTitle() : nullptr;
    return title != nullptr ? title->text() : std::string();
}

void EquipmentEvolvePanel::ButtonEvolve() {
    HomeServices::Click();
    EquipmentItem* card = equipmentItem_.Get();
    const UpgradeEvovleDataBase* row = card != nullptr ? card->Upgradable() : nullptr;
    ItemSaveData* record = card != nullptr ? card->DataSave() : nullptr;
    ItemsDatastageSave* save = HomeServices::Save();
    // lockedPopup_ stays set while an evolve plays out, so a second tap during the shake cannot
    // pay again.
    if (row == nullptr || record == nullptr || save == nullptr || lockedPopup_) return;
    // Worked out afresh from the save, not from what UpdateView last displayed, as the holdings
    // may have changed since.
    const HangarRules::EvolvePlan plan = HangarRules::PlanEvolve(*row, *record, HangarRules::HoldingsOf(*save));
    switch (plan.refusal) {
    case HangarRules::EvolveRefusal::NotOwned:
        HomeServices::Notify("YOU NEED TO UNLOCK SHIP");
        return;
    // These two refusals end without a message.
    case HangarRules::EvolveRefusal::MaxRank:
    case HangarRules::EvolveRefusal::NoPrice:
        return;
    case HangarRules::EvolveRefusal::Gems: {
        const ItemBaseData* gem = RowOf(plan.gems.idItem);
        ConfirmPage::ShowGetMore(fmt::format("YOU DON'T HAVE ENOUGH {0}", HangarRules::Upper(gem != nullptr ? gem->DisplayName() : "")),
                                 plan.gems.idItem);
        return;
    }
    case HangarRules::EvolveRefusal::Debris:
        HomeServices::Notify("YOU DON'T HAVE ENOUGH DEBRIS");
        return;
    case HangarRules::EvolveRefusal::None:
        break;
    }
    // The record and the save change here, before any animation, so leaving the panel during the
    // shake costs the player only the congratulation.
    HangarRules::ApplyEvolve(plan, *record, *save, location);
    card->UpdateView();
    if (EquipmentPanel* grid = equipmentPanel_.Get()) grid->OnSelectItem(row->id, false);
    engine::DOShakePosition(transform(), kShakeSeconds, 10.0f, engine::ShakeOptions{}).SetUpdate(true);
    // Both bars drain over the length of the shake, so they reach zero about when FinishEvolve
    // runs.
    Fill(imgDebrisProcess_, 0.0f, kShakeSeconds);
    Fill(imgDebrisGoldenProcess_, 0.0f, kShakeSeconds);
    if (HUDPopup* popup = HUDPopup::Instance()) popup->LockBehavior(true);
    // Set together with the lock; Unlock releases the popup layer only when it finds this flag.
    lockedPopup_ = true;
    if (engine::TweenManager* tweens = engine::TweenSystem::Of(world())) {
        wait_.Kill();
        wait_ = tweens->DelayedCall(
            kShakeSeconds,
            [self = engine::Ref<EquipmentEvolvePanel>(*this)] {
                if (EquipmentEvolvePanel* panel = self.Get()) panel->FinishEvolve();
            },
            true);
    } else {
        // With no tween manager there is no delayed call to end the wait, so the evolve finishes
        // at once and the lock does not stay on.
        FinishEvolve();
    }
}

// The order matters: the popup layer is unlocked before the congratulation is shown on it, and
// OnBack hides the panel only after the congratulation has read the position of the right-hand
// picture.
void EquipmentEvolvePanel::FinishEvolve() {
    Unlock();
    EquipmentItem* card = equipmentItem_.Get();
    HUDPopup* popup = HUDPopup::Instance();
    if (card != nullptr && popup != nullptr) {
        TranformerItemEvolve* right = tranformerItemRight_.Get();
        if (auto* page = popup->Show<CongraEvolvePage>())
            page->ShowCongratulate("Congratulate", *card, right != nullptr ? right->imgIconTransform() : nullptr, [] {});
    }
    OnBack();
}

// May be called repeatedly. Only a call that finds lockedPopup_ set releases the layer, so a lock
// taken by other code is not undone here. Killing the wait keeps FinishEvolve from running once
// the panel has been closed.
void EquipmentEvolvePanel::Unlock() {
    wait_.Kill();
    if (!lockedPopup_) return;
    lockedPopup_ = false;
    // There may be no current world when this is reached from OnDestroy, hence the null check.
    if (engine::World* w = engine::World::TryCurrent()) {
        if (HUDPopup* popup = w->FindObjectOfType<HUDPopup>()) popup->LockBehavior(false);
    }
}

void EquipmentEvolvePanel::OnDisable() {
    // Gone before the congratulation: the popup layer takes touches again.
    Unlock();
    Panel::OnDisable();
}

void EquipmentEvolvePanel::OnDestroy() {
    // Does nothing more when OnDisable has already released the lock.
    Unlock();
    Panel::OnDestroy();
}

void EquipmentEvolvePanel::ButtonBack() {
    HomeServices::Click();
    OnBack();
}

// The shared way out for the buttons, the back handler and FinishEvolve. It drops the handler
// pushed by RegisterEvelvo and selects the card again before hiding.
void EquipmentEvolvePanel::OnBack() {
    HomeServices::DropBackToProfile(BackCallback::Of(this, &EquipmentEvolvePanel::OnBack));
    if (EquipmentItem* card = equipmentItem_.Get()) card->OnSelect(true, false);
    Hide();
}

// ---------------------------------------------------------------- the congratulation

void CongraEvolvePage::OnInitialize(HUD* hud) {
    Frame::OnInitialize(hud);
    if (ButtonBase* yes = btnYes_.Get()) yes->AddListener(this, &CongraEvolvePage::ButtonYes);
}

void CongraEvolvePage::ShowCongratulate(const std::string& /*content*/, EquipmentItem& card, engine::Transform* shipTransform,
                                        Callback callback) {
    if (SFXHome* sfx = world().FindObjectOfType<SFXHome>()) sfx->PlayUpgrade(1.0f);
    // Stored before the checks below, so the Yes button still has its callback when there is no
    // ship to show.
    callback_ = std::move(callback);
    TranformerItemEvolve* ship = tranformerShip_.Get();
    if (ship == nullptr || card.DataSave() == nullptr) return;
    // A world position, because the two pictures need not share a parent: the ship starts where
    // the evolved picture stood, then moves to its own local origin while growing to 1.5 times its
    // size.
    if (shipTransform != nullptr) ship->transform().SetPosition(shipTransform->position());
    ship->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
    ship->Initialize(card.DataBase(), card.DataSave());
    ship->UpdateView(card.DataSave()->rank);
    engine::DOLocalMove(ship->transform(), engine::Vec3{0, 0, 0}, 0.5f).SetUpdate(true);
    engine::DOScale(ship->transform(), 1.5f, 0.5f).SetUpdate(true);
}

// The callback waits until the hide has completed. It is moved out and the field cleared before
// the call, so it runs once and may itself set up the page again.
void CongraEvolvePage::ButtonYes() {
    HomeServices::Click();
    Hide([self = engine::Ref<CongraEvolvePage>(*this)] {
        CongraEvolvePage* page = self.Get();
        if (page == nullptr) return;
        Callback callback = std::move(page->callback_);
        page->callback_ = {};
        if (callback) callback();
    });
}

// ---------------------------------------------------------------- the information page

void InformationPage::OnInitialize(HUD* hud) {
    Frame::OnInitialize(hud);
    if (engine::Button* back = btnBack_.Get()) back->onClick().AddListener([this] { ButtonBack(); }, *this);
    if (ButtonBase* close = btnClose_.Get()) close->AddListener(this, &InformationPage::ButtonBack);
    if (ButtonBase* preview = btnPreview_.Get()) preview->AddListener(this, &InformationPage::ButtonPreview);
    if (ButtonBase* tryIt = btnTryit_.Get()) tryIt->AddListener(this, &InformationPage::ButtonTryIt);
}

// The back handler is ActionBack, which hides without a click; ButtonBack is the variant for the
// page's own buttons.
void InformationPage::OnShow(FrameCallback onCompleted, bool instant) {
    Frame::OnShow(std::move(onCompleted), instant);
    HomeServices::PushBack(BackCallback::Of(this, &InformationPage::ActionBack));
}

void InformationPage::OnHide(FrameCallback onCompleted, bool instant) {
    Frame::OnHide(std::move(onCompleted), instant);
    // However the page closed, its back handler leaves the top bar.
    HomeServices::DropBackToProfile(BackCallback::Of(this, &InformationPage::ActionBack));
}

// Needs the save because the texts depend on what the player holds; without one the page keeps its
// earlier content.
void InformationPage::ShowInfomation(const ItemBaseData& row, const ItemSaveData& record) {
    const ItemsDatastageSave* save = HomeServices::Save();
    if (save == nullptr) return;
    const HangarRules::InfoTexts info = HangarRules::DescribeInfo(row, record, HangarRules::HoldingsOf(*save));
    // An empty icon name leaves the present picture in place.
    if (engine::Image* icon = imgIcon_.Get(); icon != nullptr && !info.icon.empty()) icon->SetSprite(info.icon);
    if (engine::Text* t = txtName_.Get()) t->SetText(info.name);
    if (engine::Text* t = txtDescription_.Get()) t->SetText(info.description);
    if (engine::Text* t = txtCurClass_.Get()) t->SetText(info.curClass);
    if (engine::Text* t = txtNextClass_.Get()) t->SetText(info.nextClass);
    if (engine::Text* t = txtDebrises_.Get()) t->SetText(info.debrises);
    SetActiveDebrises(info.showDebris);
    // DescribeInfo names the item for this view by id, so its row and record are looked up here
    // and not taken from the arguments.
    if (ItemViewBase* view = itemView_.Get()) view->Initialize(RowOf(info.viewItem), RecordOf(info.viewItem));
}

// The frame's height follows the debris box, and its width is read back so that it stays as
// authored.
void InformationPage::SetActiveDebrises(bool active) {
    if (engine::SceneObject* box = goDebrises_.Get()) box->SetActive(active);
    if (engine::RectTransform* frame = rectFrame_.Get())
        frame->SetSizeDelta({frame->sizeDelta().x, active ? kFrameWithDebris : kFrameWithoutDebris});
}

void InformationPage::ButtonBack() {
    HomeServices::Click();
    // Dropped ahead of the hide; the drop in OnHide covers closings that do not come through this
    // button.
    HomeServices::DropBack(BackCallback::Of(this, &InformationPage::ActionBack));
    Hide();
}

void InformationPage::ActionBack() { Hide(); }

// Reads back a displayed text by a short key: name, description, cur, next or debrises. An unknown
// key or an unset text gives an empty string.
std::string InformationPage::Text(std::string_view field) const {
    const engine::Ref<engine::Text>* ref = field == "name"          ? &txtName_
                                           : field == "description" ? &txtDescription_
                                           : field == "cur"         ? &txtCurClass_
                                           : field == "next"        ? &txtNextClass_
                                           : field == "debrises"    ? &txtDebrises_
                                                                    : nullptr;
    const engine::Text* text = ref != nullptr ? ref->Get() : nullptr;
    return text != nullptr ? text->text() : std::string();
}

// The height last given by SetActiveDebrises or the layout, or 0 when no frame is set.
float InformationPage::FrameHeight() const {
    const engine::RectTransform* frame = rectFrame_.Get();
    return frame != nullptr ? frame->sizeDelta().y : 0.0f;
}

bool InformationPage::DebrisShown() const {
    const engine::SceneObject* box = goDebrises_.Get();
    return box != nullptr && box->activeSelf();
}

}  // namespace game
