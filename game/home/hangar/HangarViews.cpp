/*
 * Draws the hangar's squad buttons and equipment slots and turns taps on them into changes of the
 * saved squads. A squad tap reaches EquipmentViewPanel::OnSelectDesignShip, which saves the id,
 * rebinds the slot views to that squad's records and moves the grid's selection. A slot tap
 * reaches OnSelectItem, which filters the grid; OnEquipment then writes a pick into the selected
 * slot's record. The views keep pointers to table rows and saved records, so these must stay in
 * place while bound. Locked squads go through BuyAirportPage, and AirportPanel lists squads from
 * its own copy of their records.
 */
#include "game/home/hangar/HangarViews.h"

#include "engine/core/SceneObject.h"
#include "engine/core/TemplateLibrary.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/UiTweenShortcuts.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/ships/DesignPositionShipDatastageSave.h"
#include "game/framework/helpers/EnumNames.h"
#include "game/data/saves/GameConfig.h"
#include "game/data/items/ItemBaseData.h"
#include "game/data/items/ItemSaveData.h"
#include "game/data/items/ItemsDatastageSave.h"
#include "game/data/saves/ManagerData.h"
#include "game/data/ships/SkillsDataBase.h"
#include "game/framework/helpers/GameHelper.h"
#include "game/framework/pages/HUDPopup.h"
#include "game/framework/widgets/HowToPlay.h"
#include "game/framework/pools/PoolManager.h"
#include "game/match/screens/ConfirmPage.h"
#include "game/home/hangar/EquipmentGrid.h"
#include "game/home/hangar/HangarSpawn.h"
#include "game/home/homepage/HomePage.h"
#include "game/home/routing/HomeServices.h"
#include "game/home/routing/UIHomeManager.h"
#include "game/services/audio/SFXHome.h"

#include <fmt/format.h>

#include <charconv>

namespace game {

using IDItem = EnumDefine::IDItem;
using IDRank = EnumDefine::IDRank;
using ItemType = EnumDefine::ItemType;
using IDDirect = EnumDefine::IDDirect;

namespace {

// Null until ManagerData is initialized, so callers check the answer before reading any table.
ManagerData* Data() { return ManagerData::Initialized() ? ManagerData::Instance() : nullptr; }

// White, or white at 98/255 for a slot that is not selected.
constexpr engine::Color kGlowOn{1.0f, 1.0f, 1.0f, 1.0f};
constexpr engine::Color kGlowOff{1.0f, 1.0f, 1.0f, 0.38431373f};
// Name colours of the squad cells: black on the selected one, white on the others. White is also
// the trim's tint when a rank has no colour row.
constexpr engine::Color kBlack{0.0f, 0.0f, 0.0f, 1.0f};
constexpr engine::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

// Null when the component sits on a plain transform; callers then skip the anchored move or fall
// back to the local position.
engine::RectTransform* RectOf(engine::Component& component) {
    return dynamic_cast<engine::RectTransform*>(&component.transform());
}

}  // namespace

// ---------------------------------------------------------------- previews

bool UIShipPreview::SetSkin(const std::string& skinKey) {
    // The key must be the prefix followed by digits up to its very end. "Skin_Lv3" gives rank 3;
    // "Skin_Lv" fails the size test, and "Skin_Lv3x" fails because the parse stops before the last
    // character.
    constexpr std::string_view prefix = "Skin_Lv";
    int rank = -1;
    if (skinKey.size() > prefix.size() && skinKey.compare(0, prefix.size(), prefix) == 0) {
        const char* first = skinKey.data() + prefix.size();
        const char* last = skinKey.data() + skinKey.size();
        auto [end, ec] = std::from_chars(first, last, rank);
        if (ec != std::errc() || end != last) rank = -1;
    }
    // A refused key returns before skin_ or any image is touched, so the preview keeps the look it
    // had.
    if (rank < 0 || rank >= kSkins) {
        engine::Log::Error("[UIShipPreview] {}: no skin '{}' (the skins are Skin_Lv0 to Skin_Lv4)", gameObject().name(), skinKey);
        return false;
    }
    skin_ = skinKey;
    const ManagerData* data = Data();
    const ColorRankData* colour = data != nullptr ? data->smallsData.colorRank.GetItemData(static_cast<IDRank>(rank)) : nullptr;
    if (engine::Image* trim = trim_.Get()) {
        engine::Color tint = colour != nullptr ? colour->Color() : kWhite;
        // Higher ranks get a denser and larger trim: rank 0 has alpha 0.45 at scale 1.0, rank 4
        // has alpha 0.85 at scale 1.32. The alpha replaces whatever alpha the rank's colour
        // carries.
        tint.a = 0.45f + 0.1f * static_cast<float>(rank);
        trim->SetColor(tint);
        const float grow = 1.0f + 0.08f * static_cast<float>(rank);
        trim->transform().SetLocalScale({grow, grow, 1.0f});
    }
    if (engine::Image* glow = glow_.Get()) {
        // The glow keeps its own colour and changes only in alpha, from 0.6 at rank 0 to 1.0 at
        // rank 4. Setting the alpha outright, not adding to it, keeps repeated calls on a pooled
        // preview from building up.
        engine::Color tint = glow->color();
        tint.a = 0.6f + 0.1f * static_cast<float>(rank);
        glow->SetColor(tint);
    }
    return true;
}

// The old preview goes back to the pool before anything can fail, so the holder has at most one,
// and a false answer means it is empty. Preloading the template first lets a missing prefab end
// the call before a spawn is tried.
bool PreviewHolder::Show(IDItem item, IDRank rank, engine::SceneObject& parent, float scale) {
    Return();
    PoolManager* pools = PoolManager::Instance();
    const std::string path = ManagerData::ShipPreviewPath(item);
    if (pools == nullptr || !engine::World::Current().templates().Preload(path)) return false;
    UIShipPreview* preview = pools->Spawn<UIShipPreview>(path, &parent.transform(), {0, 0, 0}, {scale, scale, 1.0f}, 0.0f, true);
    if (preview == nullptr) return false;
    preview->transform().SetParent(&parent.transform(), false);
    preview->transform().SetLocalScale({scale, scale, 1.0f});
    if (engine::RectTransform* rect = RectOf(*preview)) rect->SetAnchoredPosition({0.0f, 0.0f});
    else preview->transform().SetLocalPosition({0, 0, 0});
    preview->SetSkin(fmt::format("Skin_Lv{}", static_cast<int>(rank)));
    preview_ = preview;
    return true;
}

// The reference is cleared before recycling, so a second call finds nothing and cannot recycle the
// same object twice. The pool is checked because it may already be gone when a view is destroyed
// at shutdown.
void PreviewHolder::Return() {
    UIShipPreview* preview = preview_.Get();
    preview_.Reset();
    if (preview == nullptr || !PoolManager::Initialized()) return;
    PoolManager::Instance()->Recycle(preview->gameObject());
}

// ---------------------------------------------------------------- slot views

void ViewEquipemntItem::Initialize(EquipmentViewPanel* panel, const EquipmentDataBase& row, EquipmentDataSave* record) {
    // The row is copied into row_ before the base class receives a pointer to that copy, so the
    // caller's row need not outlive this call. The current anchored position becomes the home from
    // which all later moves are measured, so the slot must be at rest here.
    viewEquipmentPanel_ = panel;
    row_ = row;
    if (engine::RectTransform* rect = RectOf(*this)) homePos_ = rect->anchoredPosition();
    AddOnClickListener();
    ItemViewDefine::Initialize(&row_, record);
}

// Tweens stop and the preview returns to its pool while this object still exists; the base
// teardown comes last.
void ViewEquipemntItem::OnDestroy() {
    move_.Kill();
    burst_.Kill();
    preview_.Return();
    ItemViewDefine::OnDestroy();
}

// Without a player record the level counts as 0, so only slots open at that level are usable.
bool ViewEquipemntItem::Unlocked() const {
    const PlayerInfo* player = HomeServices::Player();
    return row_.Unlock(player != nullptr ? player->LevelUnlock() : 0);
}

void ViewEquipemntItem::UpdateView() {
    // A selected slot is not redrawn, so new record data does not replace what it is showing.
    // Whoever deselects it has to clear the flag first and then call this again, as
    // EquipmentViewPanel::OnSelectItem does.
    if (isSelected_) return;
    const EquipmentDataSave* record = DataSave();
    if (!Unlocked()) DefaultLocked();
    else if (record != nullptr && record->isEquip) ActivePreview(record->idItem);
    else DefaultUnlocked();
}

void ViewEquipemntItem::DefaultLocked() {
    SetName("");
    SetActiveAdd(false);
    SetActiveIcon(false);
    SetActiveLocked(true);
    preview_.Return();
}

void ViewEquipemntItem::DefaultUnlocked() {
    SetName("");
    SetActiveAdd(true);
    SetActiveIcon(false);
    SetActiveLocked(false);
    preview_.Return();
}

// The usual empty look holds until the skill table reports an unlocked talent; from then on the
// slot shows its active icon in place of the add mark. Missing table or save data counts as no
// talent.
void TalentSkillViewEquipmentItem::DefaultUnlocked() {
    const ManagerData* data = Data();
    const auto* skills = data != nullptr ? dynamic_cast<const SkillsDataBase*>(data->dataBase.GetItemDatastage(ItemType::Skill)) : nullptr;
    const ItemsDatastageSave* save = HomeServices::Save();
    const bool owned = skills != nullptr && save != nullptr &&
                       skills->SkillTypeHasUnlock(EnumDefine::SkillType::Talent, [save](IDItem id) {
                           const ItemSaveData* record = save->GetItemData(id);
                           return record != nullptr && record->IsUnlock();
                       });
    if (!owned) {
        ViewEquipemntItem::DefaultUnlocked();
        return;
    }
    SetName("");
    SetActiveAdd(false);
    SetActiveIcon(true);
    SetIcon(sprIconActive_);
    SetActiveLocked(false);
    ReturnPreview();
}

// Starts from the empty look, which clears the name, icon and old preview, then lays the item over
// it. An item without a table row therefore leaves the slot blank, with no add mark.
void ViewEquipemntItem::ActivePreview(IDItem id) {
    DefaultUnlocked();
    SetActiveAdd(false);
    const ManagerData* data = Data();
    const ItemBaseData* row = data != nullptr ? data->dataBase.GetItemData(id) : nullptr;
    const ItemsDatastageSave* save = HomeServices::Save();
    const ItemSaveData* owned = save != nullptr ? save->GetItemData(id) : nullptr;
    if (row == nullptr) return;
    // The saved rank wins over the table's, so an evolved item appears at the rank the player has
    // reached; the table's rank serves an item without a saved record.
    const IDRank rank = owned != nullptr ? owned->rank : row->rank;
    // Skills are drawn as a flat rank icon without a name, while ships and drones get a name and a
    // pooled preview.
    if (itemType_ == ItemType::Skill) {
        SetName("");
        SetActiveIcon(true);
        SetIcon(row->IconRank(rank));
        return;
    }
    SetName(HangarRules::Upper(row->DisplayName()));
    SetActiveIcon(false);
    preview_.Show(id, rank, gameObject(), 1.0f);
}

// Besides the highlight, this sets the flag that makes UpdateView skip the slot; it does not
// redraw the slot's content itself.
void ViewEquipemntItem::OnSelect(bool select, bool /*isTutorial*/) {
    isSelected_ = select;
    SetActiveSelected(select);
    if (engine::Image* glow = imgGlow_.Get()) glow->SetColor(select ? kGlowOn : kGlowOff);
}

void ViewEquipemntItem::UpdateEquipment(EquipmentDataSave* record) {
    SetRecords(&row_, record);
    UpdateView();
}

void ViewEquipemntItem::EquipItem(bool isEquip, IDItem idItem) {
    if (EquipmentDataSave* record = DataSave()) record->SetEquipment(isEquip, idItem);
    UpdateView();
}

void ViewEquipemntItem::SetActiveAdd(bool active) {
    if (engine::SceneObject* add = goAdd_.Get()) add->SetActive(active);
}

void ViewEquipemntItem::SetActiveLocked(bool active) {
    if (engine::SceneObject* lock = goLocked_.Get()) lock->SetActive(active);
}

// Stops both the tracked step and any other tween on the rectangle, so two moves never pull the
// slot in different directions.
void ViewEquipemntItem::KillTweens() {
    move_.Kill();
    if (engine::RectTransform* rect = RectOf(*this)) engine::DOKill(*rect);
}

void ViewEquipemntItem::Tranformer(bool tranformer, bool instant) {
    KillTweens();
    if (!instant) {
        DOArchonPos(tranformer);
        return;
    }
    engine::RectTransform* rect = RectOf(*this);
    if (rect == nullptr) return;
    engine::Vec2 end = homePos_;
    // The offsets are relative to each other, so the open position is home plus their sum: with
    // (0, 100) and (50, 0) the slot ends at home + (50, 100).
    if (tranformer)
        for (const engine::Vec2& step : localPosTranformer_) end = {end.x + step.x, end.y + step.y};
    // The index is left where a finished walk would leave it, the last step when open and 0 when
    // closed, so a later animated move starts from the right step.
    curIndex_ = tranformer && !localPosTranformer_.empty() ? static_cast<int>(localPosTranformer_.size()) - 1 : 0;
    rect->SetAnchoredPosition(end);
}

void ViewEquipemntItem::DOArchonPos(bool tranformer) {
    // An empty list must stop here: the clamp below would get an upper bound of -1, and StepMove
    // divides by the list's size.
    if (localPosTranformer_.empty()) return;
    // The index is kept, not reset, so a reversed walk carries on from the step it was cut at.
    curIndex_ = std::clamp(curIndex_, 0, static_cast<int>(localPosTranformer_.size()) - 1);
    StepMove(tranformer ? 1 : -1);
}

void ViewEquipemntItem::StepMove(int sign) {
    engine::RectTransform* rect = RectOf(*this);
    if (rect == nullptr) return;
    // Each step ends where the walk through the offsets puts it (opening: through this step,
    // closing: before it), so a walk cut short and reversed still ends at home.
    engine::Vec2 end = homePos_;
    // With three offsets and a walk reversed at index 1, closing first aims at home plus offset 0;
    // then the index drops to 0, through becomes -1, the loop adds nothing and the slot lands
    // exactly at home.
    const int through = sign > 0 ? curIndex_ : curIndex_ - 1;
    for (int i = 0; i <= through; ++i) {
        end.x += localPosTranformer_[static_cast<std::size_t>(i)].x;
        end.y += localPosTranformer_[static_cast<std::size_t>(i)].y;
    }
    // The steps share the show/hide time equally, so a full walk takes the same time however many
    // offsets a slot has.
    const float time = GameConfig::timeShowHide / static_cast<float>(localPosTranformer_.size());
    // Each finished step starts the next one until the end of the list is reached. The callback
    // holds a Ref and not this, so a view destroyed in mid-walk simply ends the chain.
    move_ = engine::DOAnchorPos(*rect, end, time).SetUpdate(true).OnComplete([self = engine::Ref<ViewEquipemntItem>(*this), sign] {
        ViewEquipemntItem* view = self.Get();
        if (view == nullptr) return;
        const int last = static_cast<int>(view->localPosTranformer_.size()) - 1;
        if ((sign > 0 && view->curIndex_ < last) || (sign < 0 && view->curIndex_ > 0)) {
            view->curIndex_ += sign;
            view->StepMove(sign);
        }
    });
}

void ViewEquipemntItem::PlayEffectUpgrade() {
    engine::SceneObject* effect = efUpgrade_.Get();
    if (effect == nullptr || !gameObject().activeInHierarchy()) return;
    // A second upgrade during the burst restarts it: the old tween is dropped and the scale goes
    // back to 0.4 before growing to 1.3 over 0.45 seconds.
    burst_.Kill();
    effect->transform().SetAsLastSibling();
    effect->SetActive(true);
    effect->transform().SetLocalScale({0.4f, 0.4f, 1.0f});
    burst_ = engine::DOScale(effect->transform(), 1.3f, 0.45f).SetUpdate(true).OnComplete([ref = engine::Ref<engine::SceneObject>(*effect)] {
        if (engine::SceneObject* burst = ref.Get()) burst->SetActive(false);
    });
}

// Reads the effect's own active flag, which PlayEffectUpgrade sets and the end of its tween
// clears; no separate state is kept.
bool ViewEquipemntItem::EffectPlaying() const {
    const engine::SceneObject* effect = efUpgrade_.Get();
    return effect != nullptr && effect->activeSelf();
}

void ViewEquipemntItem::ButtonSelect() {
    HomeServices::Click();
    if (Unlocked()) {
        if (EquipmentViewPanel* owner = panel()) owner->OnSelectItem(this, isTutorial_);
    } else {
        // The stored level counts from 0 and the player sees it from 1, so a levelUnlock of 4
        // reads "UNLOCK LEVEL 5".
        HomeServices::Notify(fmt::format("UNLOCK LEVEL {0}", row_.levelUnlock + 1));
    }
    // The hint is removed only after the selection has passed the tutorial flag on, since removing
    // it clears the flag. A tap on a locked slot removes it too.
    if (isTutorial_) DisapearTutotial();
}

void ViewEquipemntItem::ApearTutotial() {
    isTutorial_ = true;
    GameHelper::AddHowToPlay(&gameObject(), 1);
}

void ViewEquipemntItem::DisapearTutotial() {
    isTutorial_ = false;
    GameHelper::RemoveHowToPlay(&gameObject());
}

// ---------------------------------------------------------------- squad buttons

void DesignPositionShipItem::Initialize(EquipmentViewPanel* panel, const DesignPoisitionShopDataBase* row,
                                        DesignPositionShopDataSave* record) {
    equipmentViewPanel_ = panel;
    // The row and record must be set before the star check, which reads both and does nothing when
    // either is null.
    ItemViewDefine::Initialize(row, record);
    CheckUnlockStar();
    AddOnClickListener();
}

void DesignPositionShipItem::CheckUnlockStar() {
    const ItemsDatastageSave* save = HomeServices::Save();
    if (DataBase() == nullptr || DataSave() == nullptr || save == nullptr) return;
    // Redraws only when the stars have just unlocked the squad; the rule itself changes the saved
    // level.
    if (HangarRules::UnlockByStars(*DataBase(), *DataSave(), HomeServices::StarCollected(*save))) UpdateView();
}

void DesignPositionShipItem::UpdateView() {
    const DesignPositionShopDataSave* record = DataSave();
    // A squad without a saved record counts as locked, and a locked squad hides its name.
    const bool locked = record == nullptr || !record->Unlock();
    SetName(locked || DataBase() == nullptr ? std::string() : HangarRules::Upper(DataBase()->displayName));
    if (engine::SceneObject* lock = goLock_.Get()) lock->SetActive(locked);
}

void DesignPositionShipItem::OnSelect(bool selected) {
    SetActiveSelected(selected);
    SetColorName(selected ? kBlack : kWhite);
}

void DesignPositionShipItem::ButtonSelect() {
    HomeServices::Click();
    const DesignPoisitionShopDataBase* row = DataBase();
    const DesignPositionShopDataSave* record = DataSave();
    EquipmentViewPanel* panel = equipmentViewPanel_.Get();
    if (row == nullptr || record == nullptr || panel == nullptr) return;
    // An unlocked squad is selected at once. A locked one opens the purchase page only if the
    // squad it requires is unlocked; otherwise the player is told which squad comes first.
    if (record->Unlock()) {
        panel->OnSelectDesignShip(row->id);
        return;
    }
    ItemsDatastageSave* save = HomeServices::Save();
    const ManagerData* data = Data();
    if (save == nullptr || data == nullptr) return;
    const DesignPositionShopDataSave* required = HangarSpawn::SquadRecord(*save, row->ariportRequire);
    if (required != nullptr && required->Unlock()) {
        if (UIHomeManager* home = UIHomeManager::Current()) {
            // The page may outlive this button, so the callback goes through a Ref and does
            // nothing once the button is gone.
            if (auto* page = home->Show<BuyAirportPage>()) page->SetView(row, [self = engine::Ref<DesignPositionShipItem>(*this)] {
                if (DesignPositionShipItem* item = self.Get()) item->BuyComplete();
            });
        }
        return;
    }
    const DesignPoisitionShopDataBase* requiredRow = data->dataBase.DPSDatastage().GetItemData(row->ariportRequire);
    HomeServices::Notify(fmt::format("YOU NEED UNLOCK {0} FIRST",
                                     HangarRules::Upper(requiredRow != nullptr ? requiredRow->displayName : std::string())));
}

// Marks the squad as bought and redraws the button; it does not select the squad, which takes
// another tap.
void DesignPositionShipItem::BuyComplete() {
    if (DesignPositionShopDataSave* record = DataSave()) record->Bought();
    UpdateView();
}

// ---------------------------------------------------------------- the panel

HomePage* EquipmentViewPanel::homePage() const { return dynamic_cast<HomePage*>(homePage_.Get()); }
EquipmentPanel* EquipmentViewPanel::equipmentPanel() const { return dynamic_cast<EquipmentPanel*>(equipmentPanel_.Get()); }

void EquipmentViewPanel::Initialize(HomePage* homePage, EquipmentPanel* equipmentPanel) {
    homePage_ = homePage;
    equipmentPanel_ = equipmentPanel;
    if (engine::RectTransform* rect = RectOf(*this)) homePos_ = rect->anchoredPosition();
    ManagerData* data = Data();
    ItemsDatastageSave* save = HomeServices::Save();
    if (data == nullptr || save == nullptr) {
        engine::Log::Error("[EquipmentViewPanel] {}: the hangar needs the loaded data", gameObject().name());
        return;
    }
    listDPS_.clear();
    engine::RectTransform* parent = contentDPS_.Get();
    for (const DesignPoisitionShopDataBase& row : data->dataBase.DPSDatastage().datastage) {
        DesignPositionShopDataSave* record = HangarSpawn::SquadRecord(*save, row.id);
        auto* item = parent != nullptr ? HangarSpawn::Cell<DesignPositionShipItem>(world(), dpsPrefab_, parent->gameObject(), "EquipmentViewPanel")
                                       : nullptr;
        // A cell that cannot be built ends the list here, but the slots below are still set up.
        if (item == nullptr) break;
        // The button keeps the address of the table's own row, so the table must not be reloaded
        // or resized while the buttons live.
        item->Initialize(this, &row, record);
        listDPS_.emplace_back(item);
    }
    const int selected = save->DPSDatastage().IdSelected();
    for (const auto& ref : listItems_) {
        if (ViewEquipemntItem* view = ref.Get()) {
            // Slots start with a null record; BindSlots supplies the selected squad's record once
            // every view has its row.
            view->Initialize(this, data->dataBase.EquipmentDatastage().GetDataItem(view->ItemType(), view->Direct()), nullptr);
        }
    }
    // Binding here covers a saved id that matches no button, because OnSelectDesignShip binds only
    // when it finds one.
    BindSlots(selected);
    OnSelectDesignShip(selected);
}

// Points each slot view at the record of its type and side in the given squad. A squad without a
// saved record leaves the views on the records they had.
void EquipmentViewPanel::BindSlots(int squadId) {
    ItemsDatastageSave* save = HomeServices::Save();
    DesignPositionShopDataSave* squad = save != nullptr ? HangarSpawn::SquadRecord(*save, squadId) : nullptr;
    if (squad == nullptr) return;
    // Missing slot records are added first, so no record moves once the views hold them.
    for (const auto& ref : listItems_)
        if (ViewEquipemntItem* view = ref.Get()) squad->equipmentDatastage.GetDataItem(view->ItemType(), view->Direct());
    for (const auto& ref : listItems_)
        if (ViewEquipemntItem* view = ref.Get()) view->UpdateEquipment(&squad->equipmentDatastage.GetDataItem(view->ItemType(), view->Direct()));
}

// An id without a button only clears the highlights: neither the saved selection nor the slots
// change.
void EquipmentViewPanel::OnSelectDesignShip(int id) {
    ItemsDatastageSave* save = HomeServices::Save();
    for (const auto& ref : listDPS_) {
        DesignPositionShipItem* item = ref.Get();
        if (item == nullptr || item->DataBase() == nullptr) continue;
        if (item->DataBase()->id != id) {
            item->OnSelect(false);
            continue;
        }
        dpsSelected_ = item;
        item->OnSelect(true);
        if (save != nullptr) save->DPSDatastage().SetIDSelected(id);
        // The slots must be rebound before the grid is told, so that the item read below belongs
        // to the new squad and not to the one just left.
        BindSlots(id);
        if (ViewEquipemntItem* view = itemSelected_.Get(); view != nullptr && view->DataSave() != nullptr) {
            if (EquipmentPanel* grid = equipmentPanel()) grid->OnSelectItem(view->DataSave()->idItem, false);
        }
    }
}

ViewEquipemntItem* EquipmentViewPanel::FindView(ItemType itemType, IDDirect idDirect) const {
    for (const auto& ref : listItems_) {
        ViewEquipemntItem* view = ref.Get();
        if (view != nullptr && view->ItemType() == itemType && view->Direct() == idDirect) return view;
    }
    return nullptr;
}

void EquipmentViewPanel::OnSelectItem(ItemType itemType, IDDirect idDirect, bool isTutorial) {
    if (ViewEquipemntItem* view = FindView(itemType, idDirect)) OnSelectItem(view, isTutorial);
}

void EquipmentViewPanel::OnSelectItem(ViewEquipemntItem* view, bool isTutorial) {
    if (view == nullptr) return;
    // Called before the repeat check, so a tap on the slot already selected still reaches the home
    // page.
    if (HomePage* home = homePage()) home->TranformerEquipment();
    ViewEquipemntItem* previous = itemSelected_.Get();
    if (previous == view) return;
    view->OnSelect(true, isTutorial);
    if (previous != nullptr) {
        // Deselecting comes before the redraw because UpdateView ignores a selected slot; the
        // other way round, the old slot would keep showing the item last previewed in it.
        previous->OnSelect(false, isTutorial);
        previous->UpdateView();
    }
    // RegisterEquip reads itemSelected_, so the new slot has to be stored first.
    itemSelected_ = view;
    RegisterEquip(isTutorial);
}

void EquipmentViewPanel::RegisterEquip(bool isTutorial) {
    ViewEquipemntItem* view = itemSelected_.Get();
    EquipmentPanel* grid = equipmentPanel();
    if (view == nullptr || grid == nullptr) return;
    // The grid is filtered to the slot's kind before its item is selected, so the selection is
    // made among the cards now shown.
    grid->Filter(HangarRules::FilterOfSlot(view->ItemType(), view->Direct()));
    if (const EquipmentDataSave* record = view->DataSave()) grid->OnSelectItem(record->idItem, isTutorial);
}

// Picking needs a selected slot to write to and gives up without one. Unpicking needs none, as the
// rule finds the holding slot itself. Either way only the cards the rule reports are refreshed, in
// its order.
void EquipmentViewPanel::OnEquipment(bool isEquip, IDItem idItem) {
    ItemsDatastageSave* save = HomeServices::Save();
    ViewEquipemntItem* view = itemSelected_.Get();
    EquipmentPanel* grid = equipmentPanel();
    if (save == nullptr) return;
    std::vector<IDItem> changed;
    if (isEquip) {
        EquipmentDataSave* selected = view != nullptr ? view->DataSave() : nullptr;
        if (selected == nullptr) return;
        changed = HangarRules::Pick(save->DPSDatastage(), *selected, idItem);
    } else {
        changed = HangarRules::Unpick(save->DPSDatastage(), idItem);
    }
    if (grid != nullptr)
        for (IDItem id : changed) grid->UpdateViewItem(id);
}

void EquipmentViewPanel::OnPreview(IDItem id) {
    if (ViewEquipemntItem* view = itemSelected_.Get()) view->OnPreview(id);
}

void EquipmentViewPanel::PlayEffectUpgrade() {
    if (ViewEquipemntItem* view = itemSelected_.Get()) view->PlayEffectUpgrade();
}

void EquipmentViewPanel::Tranformer(bool tranformer, bool instant) {
    if (engine::RectTransform* rect = RectOf(*this)) {
        // The move runs on the rectangle and the scale on the transform, so both are stopped
        // before new ones start.
        engine::DOKill(*rect);
        engine::DOKill(transform());
        // Opening raises the panel 200 units above its home and shrinks it to 0.85. Measuring from
        // homePos_, not from the current position, keeps repeated or interrupted calls from
        // drifting.
        const engine::Vec2 at{homePos_.x, homePos_.y + (tranformer ? 200.0f : 0.0f)};
        const float scale = tranformer ? 0.85f : 1.0f;
        if (instant) {
            rect->SetAnchoredPosition(at);
            transform().SetLocalScale({scale, scale, 1.0f});
        } else {
            const float time = GameConfig::timeShowHide;
            engine::DOAnchorPos(*rect, at, time).SetUpdate(true);
            engine::DOScale(transform(), engine::Vec3{scale, scale, 1.0f}, time).SetUpdate(true);
        }
    }
    for (const auto& ref : listItems_)
        if (ViewEquipemntItem* view = ref.Get()) view->Tranformer(tranformer, instant);
    if (!tranformer) {
        if (ViewEquipemntItem* view = itemSelected_.Get()) view->OnSelect(false, false);
        // Closing forgets the selected slot; otherwise the next tap on that slot would pass for a
        // repeat tap and would neither highlight it nor fill the grid.
        itemSelected_.Reset();
    }
}

void EquipmentViewPanel::UpdateView() {
    Panel::UpdateView();
    for (const auto& ref : listItems_)
        if (ViewEquipemntItem* view = ref.Get()) view->UpdateView();
}

std::vector<DesignPositionShipItem*> EquipmentViewPanel::squads() const {
    return HangarSpawn::Live(listDPS_);
}

std::vector<ViewEquipemntItem*> EquipmentViewPanel::views() const {
    return HangarSpawn::Live(listItems_);
}

// ---------------------------------------------------------------- squad purchase

void BuyAirportPage::OnInitialize(HUD* hud) {
    Frame::OnInitialize(hud);
    if (ButtonBase* buy = btnBuy_.Get()) buy->AddListener(this, &BuyAirportPage::ButtonBuy);
    if (ButtonBase* back = btnBack_.Get()) back->AddListener(this, &BuyAirportPage::ButtonBack);
}

void BuyAirportPage::SetView(const DesignPoisitionShopDataBase* row, Callback callback) {
    // The row is kept by pointer for the purchase and the failure notice, so it must outlive the
    // page's use. A null row leaves the texts as they were and makes ButtonBuy do nothing.
    dataBase_ = row;
    callback_ = std::move(callback);
    if (row == nullptr) return;
    if (engine::Text* stars = txtCollectedStar_.Get())
        stars->SetText(fmt::format("Get <color=yellow>{0}</color><sprite=\"icon_star\" name=\"icon_star\"> TO UNLOCK", row->starRequire));
    if (ButtonBase* buy = btnBuy_.Get())
        buy->SetText(fmt::format("UNLOCK NOW \n <sprite=\"icon_gem\" name=\"icon_gem\">{0}", row->priceGem.amount));
}

void BuyAirportPage::ButtonBuy() {
    HomeServices::Click();
    if (dataBase_ == nullptr) return;
    // The price may settle after the page has gone, so both answers go through a Ref rather than
    // this.
    const engine::Ref<BuyAirportPage> self(*this);
    dataBase_->priceGem.Buy(
        [self] {
            if (BuyAirportPage* page = self.Get()) page->BuyComplete();
        },
        [self] {
            if (BuyAirportPage* page = self.Get()) page->BuyFail();
        },
        false, "", "", false);
}

void BuyAirportPage::BuyComplete() {
    // Works on a copy, so the callback stays valid even if hiding the page or the call itself
    // replaces callback_. The page is hidden first, which lets the callback act on the screen
    // beneath.
    Callback callback = callback_;
    Hide();
    if (callback) callback();
}

void BuyAirportPage::BuyFail() {
    if (dataBase_ == nullptr) return;
    // Offers more of the very item the price is paid in, with the price's own failure text.
    ConfirmPage::ShowGetMore(dataBase_->priceGem.NotifyBuyFail(), dataBase_->priceGem.idItem);
}

void BuyAirportPage::ButtonBack() {
    HomeServices::Click();
    Hide();
}

// ---------------------------------------------------------------- the battle's squad list

void AirportItem::Initialize(AirportPanel* panel, const DesignPoisitionShopDataBase* row, DesignPositionShopDataSave* record) {
    airportPanel_ = panel;
    SetRecords(row, record);
    const ManagerData* data = Data();
    if (record != nullptr && data != nullptr) {
        const EquipmentDataSave& ship = record->equipmentDatastage.GetDataItem(ItemType::Ship, IDDirect::Center);
        // The squad is pictured by the ship in its centre slot, drawn at the rank in the item
        // table and not at the player's saved rank.
        if (const ItemBaseData* shipRow = data->dataBase.GetItemData(ship.idItem)) SetIcon(shipRow->IconRank(shipRow->rank));
    }
    SetName(row != nullptr ? HangarRules::Upper(row->displayName) : std::string());
}

void AirportItem::OnSelect(bool selected) {
    SetActiveSelected(selected);
    SetColorName(selected ? kBlack : kWhite);
}

void AirportPanel::LoadAirport(const std::vector<DesignPositionShopDataSave>& list) {
    if (engine::RectTransform* content = content_.Get()) content->gameObject().SetActive(!list.empty());
    // The cells keep pointers into shown_, so the list is copied first and the cells are bound to
    // the copy; resizing shown_ anywhere else would break those pointers.
    shown_ = list;
    const ManagerData* data = Data();
    // The count is taken before the loop because listItem_ grows inside it. With 5 cells and 3
    // squads, cells 0 to 2 are rebound and 3 and 4 hidden; with 3 cells and 5 squads, two are
    // added.
    const std::size_t views = listItem_.size();
    const std::size_t n = std::max(shown_.size(), views);
    for (std::size_t i = 0; i < n; ++i) {
        const DesignPoisitionShopDataBase* row =
            i < shown_.size() && data != nullptr ? data->dataBase.DPSDatastage().GetItemData(shown_[i].id) : nullptr;
        if (i >= views) {
            engine::RectTransform* parent = content_.Get();
            auto* item = parent != nullptr ? HangarSpawn::Cell<AirportItem>(world(), itemPrefab_, parent->gameObject(), "AirportPanel") : nullptr;
            // New cells come after all reused ones, so stopping here leaves no existing cell with
            // an outdated binding.
            if (item == nullptr) return;
            item->Initialize(this, row, &shown_[i]);
            listItem_.emplace_back(item);
        } else if (AirportItem* item = listItem_[i].Get()) {
            if (i < shown_.size()) {
                item->Initialize(this, row, &shown_[i]);
                item->gameObject().SetActive(true);
            } else {
                item->gameObject().SetActive(false);
            }
        }
    }
}

void AirportPanel::OnSelectDesignShip(int id) {
    for (const auto& ref : listItem_) {
        AirportItem* item = ref.Get();
        if (item == nullptr || item->DataBase() == nullptr) continue;
        const bool match = item->DataBase()->id == id;
        item->OnSelect(match);
        if (match) itemSelected_ = item;
    }
    // The id is saved even if no cell matches it, unlike in EquipmentViewPanel, which saves only
    // an id it has a button for.
    if (ItemsDatastageSave* save = HomeServices::Save()) save->DPSDatastage().SetIDSelected(id);
}

std::vector<AirportItem*> AirportPanel::items() const {
    return HangarSpawn::Live(listItem_);
}

}  // namespace game
