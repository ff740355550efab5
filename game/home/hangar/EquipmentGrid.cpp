/*
 * Builds the hangar's grid of ship and skill cards and carries out what the selected card offers.
 * The grid makes one hidden card for each catalogue row that has a save record, and filtering then
 * shows and places the ones that fit, so the grid has to be initialized before a filter has
 * anything to show. A tap goes from the card to the grid, which moves the selection. The selected
 * card asks HangarRules what it may offer and writes texts and callbacks into its action bar and
 * into one information bar shared by all cards. Those callbacks lead back into the card, which
 * acts, then refreshes what it shows; buying and upgrading also announce the change, last of all.
 */
#include "game/home/hangar/EquipmentGrid.h"
#include "game/home/TutorialPulse.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/data/ships/DesignPositionShipDatastageSave.h"
#include "game/framework/helpers/EnumNames.h"
#include "game/data/items/EquipmentDataSave.h"
#include "game/data/items/ItemsDatastageSave.h"
#include "game/data/saves/ManagerData.h"
#include "game/data/ships/UpgradeEvovleDataBase.h"
#include "game/framework/events/EventDispatcher.h"
#include "game/framework/helpers/GameHelper.h"
#include "game/framework/pages/HUDPopup.h"
#include "game/framework/widgets/HowToPlay.h"
#include "game/framework/helpers/UIHelper.h"
#include "game/framework/badges/UNoti.h"
#include "game/framework/badges/UNodeData.h"
#include "game/home/hangar/EquipmentEvolve.h"
#include "game/home/hangar/HangarNodes.h"
#include "game/home/hangar/HangarSpawn.h"
#include "game/home/hangar/HangarViews.h"
#include "game/home/routing/HomeServices.h"
#include "game/home/routing/TopPage.h"
#include "game/services/audio/SFXHome.h"

#include <fmt/format.h>

namespace game {

using IDItem = EnumDefine::IDItem;
using ItemType = EnumDefine::ItemType;
using CardAction = HangarRules::CardAction;

namespace {

// A ref that resolves to null is skipped here and in the helpers below, so callers can write to a
// widget without checking that it is there.
void SetText(const engine::Ref<engine::Text>& ref, const std::string& text) {
    if (engine::Text* t = ref.Get()) t->SetText(text);
}
std::string TextOf(const engine::Ref<engine::Text>& ref) {
    const engine::Text* t = ref.Get();
    return t != nullptr ? t->text() : std::string();
}
void SetShown(const engine::Ref<engine::SceneObject>& ref, bool shown) {
    if (engine::SceneObject* o = ref.Get()) o->SetActive(shown);
}
// Switches the whole object that carries the component, not just the component, so its children go
// with it.
void SetShown(engine::Component* component, bool shown) {
    if (component != nullptr) component->gameObject().SetActive(shown);
}

}  // namespace

// ---------------------------------------------------------------- action bar

void EquipmentMutiTaskPanel::Initialize() {
    if (ButtonBase* pick = btnPick_.Get()) pick->AddListener(this, &EquipmentMutiTaskPanel::OnPick);
    if (ButtonBase* info = btnInfo_.Get()) info->AddListener(this, &EquipmentMutiTaskPanel::OnInformation);
}

// Title, callback and visibility are replaced together. An empty action is allowed: OnInformation
// tests it, and a tap then only makes the click.
EquipmentMutiTaskPanel& EquipmentMutiTaskPanel::SetButtonInfo(const std::string& title, Action action, bool active) {
    SetText(txtInfo_, title);
    onInfo_ = std::move(action);
    SetShown(btnInfo_.Get(), active);
    return *this;
}

EquipmentMutiTaskPanel& EquipmentMutiTaskPanel::SetButtonPick(const std::string& title, Action action, bool active) {
    SetText(txtPick_, title);
    onPick_ = std::move(action);
    // The title "EVENT" hides the button even when active is true. Title and action are stored all
    // the same, so PickTitle still returns "EVENT".
    SetShown(btnPick_.Get(), active && title != "EVENT");
    return *this;
}

void EquipmentMutiTaskPanel::OnInformation() {
    HomeServices::Click();
    if (onInfo_) onInfo_();
}

void EquipmentMutiTaskPanel::OnPick() {
    HomeServices::Click();
    // Runs a copy, because picking leads to UpdateMultiTask on the card, which calls SetButtonPick
    // and replaces onPick_. Without the copy the function would be destroyed while it is still
    // running.
    Action pick = onPick_;
    if (pick) pick();
    // Looked at after the pick has run. The tutorial then moves on from this button to the back
    // button of the top page.
    if (isTutorial_) {
        DisappearTutorial();
        if (TopPage* top = HomeServices::Top()) top->AppearTutorialButtonBack();
    }
}

// The flag makes the next OnPick end the pulse and pass the hint on; DisappearTutorial clears both
// together.
void EquipmentMutiTaskPanel::AppearTutorial() {
    isTutorial_ = true;
    TutorialPulse::Start(btnPick_.Get(), 2, 1.2f);
}

void EquipmentMutiTaskPanel::DisappearTutorial() {
    isTutorial_ = false;
    TutorialPulse::Stop(btnPick_.Get());
}

void EquipmentMutiTaskPanel::SetBadge(bool active) { SetShown(notiGraphic_, active); }

std::string EquipmentMutiTaskPanel::PickTitle() const { return TextOf(txtPick_); }
// Reads the button's own switch, so the answer does not depend on whether the bar or the card
// around it is hidden.
bool EquipmentMutiTaskPanel::PickShown() const {
    const ButtonBase* pick = btnPick_.Get();
    return pick != nullptr && pick->gameObject().activeSelf();
}

// ---------------------------------------------------------------- information bar

void EquipmentInfoPanel::Initialize() {
    // Shows placeholders until a card is selected and writes its own values through SetInfo.
    DefaultPanel();
    if (ButtonBase* upgrade = btnUpgrade_.Get()) upgrade->AddListener(this, &EquipmentInfoPanel::ButtonUpgrade);
    if (ButtonBase* evolve = btnEvolve_.Get()) evolve->AddListener(this, &EquipmentInfoPanel::ButtonEvolve);
}

void EquipmentInfoPanel::DefaultPanel() {
    SetText(txtCombatPower_, "POWER --");
    SetText(txtLevel_, "LEVEL --/--");
    SetBar(0.0f);
}

// Draws the fill by moving the bar's right edge in from its full position: the offset is 0 when
// full and -sizeXProcess_ when empty. With a width of 200 and a fill of 0.25, the right offset is
// -(1 - 0.25) * 200 = -150. The y offset is read first and written back unchanged.
void EquipmentInfoPanel::SetBar(float fill) {
    fill_ = std::clamp(fill, 0.0f, 1.0f);
    if (engine::RectTransform* bar = rectProcess_.Get()) {
        const engine::Vec2 max = bar->offsetMax();
        bar->SetOffsetMax({-(1.0f - fill_) * sizeXProcess_, max.y});
    }
}

EquipmentInfoPanel& EquipmentInfoPanel::SetInfo(int level, int totalLevel, const std::string& power) {
    SetText(txtCombatPower_, power);
    SetText(txtLevel_, fmt::format("LEVEL {0}/{1}", level, totalLevel));
    // The casts keep the fraction that integer division would drop: level 15 of 60 gives 0.25. A
    // total of zero gives an empty bar instead of a division by zero.
    SetBar(totalLevel > 0 ? static_cast<float>(level) / static_cast<float>(totalLevel) : 0.0f);
    return *this;
}

// The sprite and the red dot both follow activeSpr here. A caller whose dot obeys another rule has
// to call SetUpgradeBadge after this, as UpdateMultiTask does for owned items; called earlier, its
// value would be overwritten.
EquipmentInfoPanel& EquipmentInfoPanel::SetButtonUpgrade(const std::string& require, bool activeSpr, Action action) {
    onUpgrade_ = std::move(action);
    SetText(txtRequireUpgrade_, require);
    if (engine::Image* image = imgButtonUpgrade_.Get()) image->SetSprite(activeSpr ? sprActive_ : sprUnActive_);
    SetUpgradeBadge(activeSpr);
    return *this;
}

// Works as SetButtonUpgrade does: the dot is reset from activeSpr, so SetEvolveBadge has to come
// afterwards.
EquipmentInfoPanel& EquipmentInfoPanel::SetButtonEvovle(const std::string& require, bool activeSpr, Action action) {
    onEvolve_ = std::move(action);
    SetText(txtRequireEvolve_, require);
    if (engine::Image* image = imgButtonEvolve_.Get()) image->SetSprite(activeSpr ? sprActive_ : sprUnActive_);
    SetEvolveBadge(activeSpr);
    return *this;
}

void EquipmentInfoPanel::SetUpgradeBadge(bool active) { SetShown(upgradeNotiGraphic_, active); }
void EquipmentInfoPanel::SetEvolveBadge(bool active) { SetShown(evolveNotiGraphic_, active); }

void EquipmentInfoPanel::ButtonUpgrade() {
    // A copy is run because an upgrade refreshes the card, and the refresh assigns a new
    // onUpgrade_ while the old one is still executing. ButtonEvolve copies its action in the same
    // way.
    Action action = onUpgrade_;
    if (action) action();
}

void EquipmentInfoPanel::ButtonEvolve() {
    Action action = onEvolve_;
    if (action) action();
}

std::string EquipmentInfoPanel::LevelText() const { return TextOf(txtLevel_); }
std::string EquipmentInfoPanel::UpgradeText() const { return TextOf(txtRequireUpgrade_); }
std::string EquipmentInfoPanel::EvolveText() const { return TextOf(txtRequireEvolve_); }
float EquipmentInfoPanel::BarFill() const { return fill_; }

// ---------------------------------------------------------------- cards

EquipmentPanel* EquipmentItem::Grid() const { return dynamic_cast<EquipmentPanel*>(equipmentPanel_.Get()); }
// The cast gives null when the ref is empty or holds an object of another class, so callers check
// the result before using it.
EquipmentViewPanel* EquipmentItem::View() const { return dynamic_cast<EquipmentViewPanel*>(equipmentViewPanel_.Get()); }
EquipmentEvolvePanel* EquipmentItem::Evolve() const { return dynamic_cast<EquipmentEvolvePanel*>(equipmentEvolve_.Get()); }

// Ties the card to its row, its save record and the panels it talks to, then leaves it deselected.
// The panel refs are stored first, since the later steps and the card's actions reach the panels
// through them.
void EquipmentItem::Initialize(EquipmentPanel* panel, const ItemBaseData* row, ItemSaveData* record,
                               EquipmentViewPanel* viewPanel, EquipmentInfoPanel* info, EquipmentEvolvePanel* evolve) {
    equipmentPanel_ = panel;
    equipmentViewPanel_ = viewPanel;
    equipmentInfo_ = info;
    equipmentEvolve_ = evolve;
    if (EquipmentMutiTaskPanel* bar = equipmentMutiTask_.Get()) bar->Initialize();
    ItemViewDefine::Initialize(row, record);
    // Puts card and action bar into the resting state: normal scale, bar folded. Deselecting
    // returns before UpdateMultiTask, so setting up a card does not touch the shared information
    // bar.
    OnSelect(false, false);
    AddOnClickListener();
    // Guards against registering the same card twice if it is initialized again; OnRemove clears
    // the flag, so a removed card can listen anew.
    if (!listening_) {
        EventDispatcher::Instance()->AddListener<StructDefine::ItemChange>(this, &EquipmentItem::ItemChange);
        listening_ = true;
    }
    UNoti* badge = noti_.Get();
    const ManagerData* data = ManagerData::Initialized() ? ManagerData::Instance() : nullptr;
    // Tapping the card acknowledges its red dot.
    if (badge != nullptr && badge->button.Get() == nullptr && btnSelect() != nullptr) badge->button = btnSelect();
    // The dot is bound to the node named after the item's id, and only for rows that can be
    // upgraded or evolved. In the other cases the badge keeps the node it had.
    if (badge != nullptr && Upgradable() != nullptr && data != nullptr && data->NodeData() != nullptr && row != nullptr) {
        badge->ChangeNode(data->NodeData()->FindNode(HangarNodes::NodeNameOf(row->id)));
    }
}

// Takes the card off the dispatcher, which was given its address. It can run twice, once from the
// grid's OnRemove and once from OnDestroy: the flag turns the second call into a no-op. The
// dispatcher is asked whether it exists, since it may be gone before the card at shutdown.
ItemViewDefine<ItemBaseData, ItemSaveData>& EquipmentItem::OnRemove() {
    if (listening_ && EventDispatcher::Initialized()) {
        EventDispatcher::Instance()->RemoveListener<StructDefine::ItemChange>(this, &EquipmentItem::ItemChange);
    }
    listening_ = false;
    return *this;
}

void EquipmentItem::OnDestroy() {
    OnRemove();
    ItemViewDefine::OnDestroy();
}

// Each listening card receives each change, so the id check keeps one item's change from redrawing
// the whole grid. Only the card's face is redrawn; the action bar is left to UpdateMultiTask.
void EquipmentItem::ItemChange(const StructDefine::ItemChange& change) {
    if (DataBase() != nullptr && change.id == DataBase()->id) UpdateView();
}

// Null for a row that cannot be upgraded or evolved. UpdateMultiTask, OnBuy and OnUpgrade then
// stop early, so such a card offers no actions.
const UpgradeEvovleDataBase* EquipmentItem::Upgradable() const { return dynamic_cast<const UpgradeEvovleDataBase*>(DataBase()); }

// Redraws the card's face from its row and record. It sets both the on and the off state of lock,
// debris and slot marks, so it can be called again after any change without clearing the card
// first.
void EquipmentItem::UpdateView() {
    const ItemBaseData* row = DataBase();
    const ItemSaveData* record = DataSave();
    if (row == nullptr || record == nullptr) return;
    SetRectImage(row->type, kIconInset);
    SetIcon(row->IconRank(record->rank));
    SetRank(record->rank);
    const bool owned = record->IsUnlock();
    SetActiveDebris(!owned);
    SetShown(goLock_, !owned);
    const ItemsDatastageSave* save = HomeServices::Save();
    // The squads are searched only for owned items, so a locked item shows as unequipped.
    const EquipmentDataSave* slot =
        owned && save != nullptr ? const_cast<ItemsDatastageSave*>(save)->DPSDatastage().IsEquiped(row->id) : nullptr;
    SetActiveEquiped(slot != nullptr);
    if (slot != nullptr) {
        // Squad 2 gives "2-EQUIPED". The direction label is hidden for the centre slot, though its
        // text is still written.
        SetText(txtDPSEquiped_, fmt::format("{0}-EQUIPED", slot->idDPS));
        SetShown(goDirectEquiped_, slot->idDirect != EnumDefine::IDDirect::Center);
        SetText(txtDirectEquiped_, HangarRules::Upper(EnumNames::Text(slot->idDirect)));
    } else {
        SetShown(goDirectEquiped_, false);
    }
    // Ranks are shown for ships and active skills only; other cards hide the rank object whatever
    // their record says.
    SetShown(goRank_, row->type == ItemType::Ship || HangarRules::IsActiveSkill(*row));
}

std::string EquipmentItem::EquipedText() const { return TextOf(txtDPSEquiped_); }

// Tells whether the item sits in the squad now selected, not merely in some squad. The view's
// selected squad comes first, and the saved selection stands in when the view has none. An item
// equipped in squad 2 while squad 1 is selected gives false.
bool EquipmentItem::SelectedSquadHolds() const {
    ItemsDatastageSave* save = HomeServices::Save();
    const EquipmentViewPanel* view = View();
    const DesignPositionShipItem* squad = view != nullptr ? view->DpsSelected() : nullptr;
    if (save == nullptr || DataBase() == nullptr) return false;
    const int selected = squad != nullptr && squad->DataBase() != nullptr ? squad->DataBase()->id : save->DPSDatastage().IdSelected();
    const EquipmentDataSave* slot = save->DPSDatastage().IsEquiped(DataBase()->id);
    return slot != nullptr && slot->idDPS == selected;
}

void EquipmentItem::ButtonSelect() {
    HomeServices::Click();
    // The tap goes through the grid instead of calling OnSelect directly, because only the grid
    // knows the previously selected card and can fold it.
    if (EquipmentPanel* grid = Grid()) grid->OnSelectItem(this, false);
}

// Plays the card into its selected or resting look and, when selecting, fills the bars and the
// preview.
void EquipmentItem::OnSelect(bool select, bool isTutorial) {
    selected_ = select;
    // Running tweens on card and bar are stopped first. On quick taps, an old tween could
    // otherwise keep pulling the scale towards the earlier state.
    engine::DOKill(transform());
    EquipmentMutiTaskPanel* bar = equipmentMutiTask_.Get();
    if (bar != nullptr) engine::DOKill(bar->transform());
    SetActiveSelected(select);
    const float scale = select ? 1.1f : 1.0f;
    // A card that is inactive in the scene takes its final scale at once instead of being tweened.
    // Filter counts on this when it hides a card before deselecting it.
    if (gameObject().activeInHierarchy()) engine::DOScale(transform(), engine::Vec3{scale, scale, 1.0f}, 0.1f).SetUpdate(true);
    else transform().SetLocalScale({scale, scale, 1.0f});
    if (bar != nullptr) {
        const engine::Vec3 barScale{1.0f, select ? 1.0f : 0.0f, 1.0f};
        if (bar->gameObject().activeInHierarchy()) engine::DOScale(bar->transform(), barScale, 0.1f).SetUpdate(true);
        else bar->transform().SetLocalScale(barScale);
    }
    // Deselecting ends here and leaves the information bar alone, so the grid can fold the old
    // card after the new one has filled that bar.
    if (!select) return;
    if (isTutorial) AppearTutorial();
    UpdateMultiTask(isTutorial);
    // Puts the enlarged card and its open bar above its neighbours. The place in the grid is not
    // affected, as ActiveItem sets positions by index and not by sibling order.
    transform().SetAsLastSibling();
    if (EquipmentViewPanel* view = View(); view != nullptr && DataBase() != nullptr) view->OnPreview(DataBase()->id);
}

// Asks HangarRules to describe what the card can do now, then writes that into both bars. The
// information bar is shared, so the card that ran this last owns its texts and buttons. Call it
// again after each change to the record or the squad, because the stored callbacks and labels do
// not follow by themselves.
void EquipmentItem::UpdateMultiTask(bool isTutorial) {
    const UpgradeEvovleDataBase* row = Upgradable();
    const ItemsDatastageSave* save = HomeServices::Save();
    EquipmentInfoPanel* info = equipmentInfo_.Get();
    EquipmentMutiTaskPanel* bar = equipmentMutiTask_.Get();
    if (row == nullptr || DataSave() == nullptr || save == nullptr) return;
    const HangarRules::CardTasks tasks =
        HangarRules::DescribeCard(*row, *DataSave(), HangarRules::HoldingsOf(*save), SelectedSquadHolds(), isTutorial);
    // The callbacks stay stored in the bars and may outlive the card. They hold this ref and look
    // the card up at the tap, so a tap after the card is destroyed does nothing.
    const engine::Ref<EquipmentItem> self(*this);
    auto action = [self](CardAction what) -> std::function<void()> {
        // No action becomes an empty function, which the button handlers test for, so the tap is
        // ignored.
        if (what == CardAction::None) return {};
        return [self, what] {
            if (EquipmentItem* card = self.Get()) card->Run(what);
        };
    };
    if (info != nullptr) {
        info->SetInfo(tasks.level, tasks.total, tasks.power);
        info->SetButtonUpgrade(tasks.upgrade.text, tasks.upgrade.activeSpr, action(tasks.upgrade.action));
        info->SetButtonEvovle(tasks.evolve.text, tasks.evolve.activeSpr, action(tasks.evolve.action));
        // Has to follow the two button calls, which set each dot from its sprite state. For an
        // owned item the described dots replace those values; for a locked one the sprite state
        // stands.
        if (DataSave()->IsUnlock()) {
            info->SetUpgradeBadge(tasks.upgradeBadge);
            info->SetEvolveBadge(tasks.evolveBadge);
        }
    }
    if (bar == nullptr) return;
    bar->SetButtonInfo("INFO", [self] {
        if (EquipmentItem* card = self.Get()) card->OnInformation();
    }, true);
    // When pickSet is false, the bar keeps the title, action and visibility it already had.
    if (tasks.pickSet) bar->SetButtonPick(tasks.pickTitle, action(tasks.pick), tasks.pickShown);
    if (tasks.tutorialHint) bar->AppearTutorial();
    bar->SetBadge(tasks.barBadge);
}

void EquipmentItem::Run(CardAction action) {
    switch (action) {
    case CardAction::Buy: OnBuy(); break;
    case CardAction::Upgrade: OnUpgrade(); break;
    case CardAction::Evolve: OnEvolve(); break;
    case CardAction::DisEvolve: OnDisEvolve(); break;
    case CardAction::Pick: OnPick(); break;
    case CardAction::UnPick: OnUnPick(); break;
    case CardAction::Equiped: OnEquiped(); break;
    case CardAction::None: break;
    }
}

void EquipmentItem::Announce(int channel) {
    // Channel 0 means that the action has no event to send.
    if (channel != 0) EventDispatcher::Instance()->Dispatch(channel);
}

void EquipmentItem::OnBuy() {
    HomeServices::Click();
    const UpgradeEvovleDataBase* row = Upgradable();
    if (row == nullptr || DataSave() == nullptr) return;
    const engine::Ref<EquipmentItem> self(*this);
    // The outcome comes through a callback, so the card is looked up again before use. If it has
    // been destroyed meanwhile, neither sound nor refresh nor event follows.
    HangarRules::Buy(*row, *DataSave(), EquipmentPanel::location, [self](const HangarRules::ActionResult& result) {
        EquipmentItem* card = self.Get();
        if (card == nullptr) return;
        if (result.outcome != HangarRules::Outcome::Done) {
            // An empty notice means the refusal is silent; the card is left as it was.
            if (!result.notice.empty()) HomeServices::Notify(result.notice);
            return;
        }
        if (SFXHome* sfx = engine::World::Current().FindObjectOfType<SFXHome>()) sfx->PlayUnLock(1.0f);
        card->UpdateMultiTask(false);
        card->UpdateView();
        // Sent after both refreshes, so a listener that looks at this card finds it already up to
        // date.
        card->Announce(result.channel);
    });
}

void EquipmentItem::OnUpgrade() {
    HomeServices::Click();
    const UpgradeEvovleDataBase* row = Upgradable();
    ItemsDatastageSave* save = HomeServices::Save();
    if (row == nullptr || DataSave() == nullptr || save == nullptr) return;
    // Unlike buying, the outcome is returned directly, and it has to be checked before anything is
    // redrawn or announced.
    const HangarRules::ActionResult result = HangarRules::Upgrade(*row, *DataSave(), *save, EquipmentPanel::location);
    if (result.outcome != HangarRules::Outcome::Done) {
        if (!result.notice.empty()) HomeServices::Notify(result.notice);
        return;
    }
    // The upgrade effect plays in the ship view, so it is limited to ships; a skill gets only the
    // refresh.
    if (row->type == ItemType::Ship) {
        if (EquipmentViewPanel* view = View()) view->PlayEffectUpgrade();
    }
    UpdateMultiTask(false);
    UpdateView();
    Announce(result.channel);
}

void EquipmentItem::OnPick() {
    HomeServices::Click();
    if (EquipmentViewPanel* view = View(); view != nullptr && DataBase() != nullptr)
        view->OnEquipment(true, DataBase()->id);
    // Has to come after OnEquipment: the description asks SelectedSquadHolds again, and asking
    // earlier would describe the squad as it was before the pick.
    UpdateMultiTask(false);
    // Ends the hint on the card. The pulse on the pick button has a flag of its own and is ended
    // by the action bar.
    if (isTutorial_) DisappearTutorial();
}

void EquipmentItem::OnUnPick() {
    HomeServices::Click();
    if (EquipmentViewPanel* view = View(); view != nullptr && DataBase() != nullptr)
        view->OnEquipment(false, DataBase()->id);
    UpdateMultiTask(false);
}

void EquipmentItem::OnEquiped() {
    HomeServices::Click();
    if (DataBase() != nullptr) HomeServices::Notify(fmt::format("{0} EQUIPED", HangarRules::Upper(DataBase()->DisplayName())));
}

void EquipmentItem::OnInformation() {
    HomeServices::Click();
    HUDPopup* popup = HUDPopup::Instance();
    if (popup == nullptr || DataBase() == nullptr || DataSave() == nullptr) return;
    if (auto* page = popup->Show<InformationPage>()) page->ShowInfomation(*DataBase(), *DataSave());
}

void EquipmentItem::OnEvolve() {
    HomeServices::Click();
    // Folds the card before the evolve panel takes it over. The grid's itemSelected_ is not
    // cleared and still refers to this card.
    OnSelect(false, false);
    if (EquipmentEvolvePanel* evolve = Evolve()) evolve->RegisterEvelvo(this);
}

// Bound in place of OnEvolve when the item cannot evolve yet, so the tap answers with the reason
// and changes nothing.
void EquipmentItem::OnDisEvolve() {
    HomeServices::Click();
    HomeServices::Notify("YOU NEED TO GET LEVEL MAX");
}

// The flag lets OnPick know that there is a hint to remove; DisappearTutorial undoes both steps.
void EquipmentItem::AppearTutorial() {
    isTutorial_ = true;
    GameHelper::AddHowToPlay(&gameObject(), 1);
}

void EquipmentItem::DisappearTutorial() {
    isTutorial_ = false;
    GameHelper::RemoveHowToPlay(&gameObject());
}

// ---------------------------------------------------------------- the grid

EquipmentViewPanel* EquipmentPanel::viewPanel() const { return dynamic_cast<EquipmentViewPanel*>(equipmentViewPanel_.Get()); }
EquipmentEvolvePanel* EquipmentPanel::evolvePanel() const { return dynamic_cast<EquipmentEvolvePanel*>(equipmentEvolve_.Get()); }

// The view panel is stored before LoadItems, which hands it to each new card. Meant to run once
// per grid, as LoadItems appends to listItems_ without emptying it.
void EquipmentPanel::Initialize(EquipmentViewPanel* viewPanel) {
    equipmentViewPanel_ = viewPanel;
    if (EquipmentInfoPanel* info = equipmentInfo_.Get()) info->Initialize();
    if (EquipmentEvolvePanel* evolve = evolvePanel()) evolve->Initialize(this);
    LoadItems();
}

void EquipmentPanel::LoadItems() {
    ManagerData* data = ManagerData::Initialized() ? ManagerData::Instance() : nullptr;
    ItemsDatastageSave* save = HomeServices::Save();
    engine::RectTransform* parent = contents_.Get();
    if (data == nullptr || save == nullptr || parent == nullptr) return;
    // Ships are loaded before skills, each in catalogue order. Filter walks the list in this
    // order, so it is also the order of the cards on screen.
    for (ItemType type : {ItemType::Ship, ItemType::Skill}) {
        const ItemDatastageBase* catalogue = data->dataBase.GetItemDatastage(type);
        if (catalogue == nullptr) continue;
        for (std::size_t i = 0; i < catalogue->Count(); ++i) {
            const ItemBaseData& row = catalogue->At(i);
            ItemSaveData* record = save->GetItemData(row.id);
            // A row without a save record is logged and skipped, since a card needs a record to
            // show and to act on. The remaining rows still get their cards.
            if (record == nullptr) {
                engine::Log::Error("[EquipmentPanel] {} has no owned record; it gets no card", EnumNames::Text(row.id));
                continue;
            }
            auto* card = HangarSpawn::Cell<EquipmentItem>(world(), itemPrefab_, parent->gameObject(), "EquipmentPanel");
            // Ends the whole load, as the following cards would come from the same prefab. Cards
            // already made stay in the list.
            if (card == nullptr) return;
            card->Initialize(this, &row, record, viewPanel(), equipmentInfo_.Get(), evolvePanel());
            if (auto* rect = dynamic_cast<engine::RectTransform*>(&card->transform())) rect->SetSizeDelta(cellSize_);
            // Stays hidden until Filter gives it a position.
            card->gameObject().SetActive(false);
            listItems_.emplace_back(card);
        }
    }
}

// Stops the scroll tween and takes each living card off the dispatcher. The cards themselves are
// not destroyed here.
void EquipmentPanel::OnRemove() {
    Panel::OnRemove();
    focusTween_.Kill();
    for (const auto& ref : listItems_)
        if (EquipmentItem* card = ref.Get()) card->OnRemove();
}

void EquipmentPanel::OnResetItemSelected() {
    if (EquipmentItem* card = itemSelected_.Get()) card->OnSelect(false, false);
    itemSelected_.Reset();
}

// Built anew on each call, so it follows the content's current width and the template's cell,
// spacing and padding values.
HangarRules::GridLayout EquipmentPanel::Layout() const {
    HangarRules::GridLayout layout;
    if (const engine::RectTransform* content = contents_.Get()) layout.width = content->size().x;
    layout.cellSize = cellSize_;
    layout.spacing = spacing_;
    layout.left = padding_.left;
    layout.right = padding_.right;
    layout.top = padding_.top;
    layout.bot = padding_.bot;
    return layout;
}

// Shows the cards that fit and closes the gaps between them. The index counts shown cards only: if
// the first and third of three cards fit, they get cells 0 and 1, and the content height is worked
// out for two cards. The selection is dropped first, so no hidden card stays selected.
void EquipmentPanel::Filter(HangarRules::SlotFilter filter) {
    OnResetItemSelected();
    int shown = 0;
    for (const auto& ref : listItems_) {
        EquipmentItem* card = ref.Get();
        if (card == nullptr) continue;
        if (card->DataBase() != nullptr && HangarRules::CardFits(*card->DataBase(), filter)) {
            ActiveItem(*card, shown++);
        } else {
            // Hidden at once, so its deselection is not left half-played: a card that comes back
            // later shows no action bar of an old selection.
            card->gameObject().SetActive(false);
            card->OnSelect(false, false);
        }
    }
    if (engine::RectTransform* content = contents_.Get()) {
        // Only the height is changed; the width is written back as it was, because the layout is
        // computed from it.
        content->SetSizeDelta({content->sizeDelta().x, Layout().ContentHeight(shown)});
    }
}

void EquipmentPanel::ActiveItem(EquipmentItem& card, int index) {
    card.gameObject().SetActive(true);
    // Called in list order for each shown card, this restores the sibling order that selecting a
    // card had disturbed.
    card.transform().SetAsLastSibling();
    if (auto* rect = dynamic_cast<engine::RectTransform*>(&card.transform())) rect->SetAnchoredPosition(Layout().CellCentre(index));
}

// Searches hidden cards too, so an id outside the current filter still finds its card. Returns
// null when no living card has the id.
EquipmentItem* EquipmentPanel::FindCard(IDItem id) const {
    for (const auto& ref : listItems_) {
        EquipmentItem* card = ref.Get();
        if (card != nullptr && card->DataBase() != nullptr && card->DataBase()->id == id) return card;
    }
    return nullptr;
}

void EquipmentPanel::OnSelectItem(IDItem id, bool isTutorial) {
    if (EquipmentItem* card = FindCard(id)) OnSelectItem(card, isTutorial);
}

// The new card is selected before the old one is folded. The comparison keeps a second tap on the
// same card from folding what was just opened; such a tap selects it again and refreshes its bars.
void EquipmentPanel::OnSelectItem(EquipmentItem* card, bool isTutorial) {
    if (card == nullptr) return;
    EquipmentItem* previous = itemSelected_.Get();
    card->OnSelect(true, isTutorial);
    if (previous != nullptr && previous != card) previous->OnSelect(false, isTutorial);
    itemSelected_ = card;
    FocusAt(*card);
}

// Scrolls the list until the card is in view, aiming at its full rectangle if it has one and at
// its own otherwise.
void EquipmentPanel::FocusAt(EquipmentItem& card) {
    engine::ScrollRect* scroll = scrollItem_.Get();
    engine::RectTransform* target = card.FullRect() != nullptr ? card.FullRect() : dynamic_cast<engine::RectTransform*>(&card.transform());
    engine::TweenManager* tweens = engine::TweenSystem::Of(world());
    if (scroll == nullptr || target == nullptr || tweens == nullptr) return;
    // Stops the scroll of an earlier selection, or two tweens would write the same position.
    focusTween_.Kill();
    // The target is computed once, before the tween starts. The move waits 0.1 s, as long as the
    // card's scaling takes, then runs for 0.25 s, so it ends about 0.35 s after the tap.
    const float end = UIHelper::GetVerticalNormalizedPositionAt(*scroll, *target);
    // The tween's getter and setter go through this ref, so they do nothing harmful if the list is
    // destroyed while the scroll is running.
    const engine::Ref<engine::ScrollRect> ref(*scroll);
    focusTween_ = tweens
                      ->To<float>([ref] { return ref.Get() != nullptr ? ref.Get()->verticalNormalizedPosition() : 0.0f; },
                                  [ref](float v) {
                                      if (engine::ScrollRect* s = ref.Get()) s->SetVerticalNormalizedPosition(v);
                                  },
                                  end, 0.25f)
                      .SetDelay(0.1f)
                      .SetUpdate(true);
}

void EquipmentPanel::UpdateViewItem(IDItem id) {
    if (EquipmentItem* card = FindCard(id)) card->UpdateView();
}

std::vector<EquipmentItem*> EquipmentPanel::cards() const {
    return HangarSpawn::Live(listItems_);
}

std::vector<EquipmentItem*> EquipmentPanel::shownCards() const {
    std::vector<EquipmentItem*> out = cards();
    // Tests the card's own switch, the one Filter sets, so the result is the same while the whole
    // grid is hidden.
    std::erase_if(out, [](const EquipmentItem* card) { return !card->gameObject().activeSelf(); });
    return out;
}

}  // namespace game
