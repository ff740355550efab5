#pragma once
// The upper half of the hangar on the home page (EquipmentViewPanel): the squad buttons
// (DesignPositionShipItem), the five slot views of the selected squad (ViewEquipemntItem, the
// talent slot a TalentSkillViewEquipmentItem) with the ship preview of a filled ship or drone
// slot (UIShipPreview), the squad purchase page (BuyAirportPage), and the battle's list of the
// squads still to come (AirportPanel with its AirportItem rows).
//
//     view.Initialize(homePage, grid);                  // once, when the home page initialises
//     view.OnSelectItem(ItemType::Ship, IDDirect::Center, false);   // open the ship slot
//     view.OnEquipment(true, IDItem::Drone_02);         // a grid card picks into the slot
//
// A slot view keeps its slot row (a copy of the slot table's row) and the selected squad's
// slot record; the records belong to the root save and are rebound whenever the squad
// changes. An item sits in at most one slot over all squads: a pick takes it out of any
// other slot first (that slot keeps its idItem).
//
// Template fields: EquipmentViewPanel: listItems, contentDPS, dpsPrefab. ViewEquipemntItem:
// those of an item view, itemType, idDirect, imgGlow, goAdd, goLocked, efUpgrade,
// localPosTranformer (offsets of the opening steps); TalentSkillViewEquipmentItem also
// sprIconActive. DesignPositionShipItem: those of an item view, goLock. UIShipPreview: trim,
// glow. BuyAirportPage: those of Frame, txtCollectedStar, btnBuy, btnBack. AirportPanel:
// content, itemPrefab. AirportItem: those of an item view.
#include "engine/core/FieldList.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "game/data/ships/DesignPoisitionShopDataBase.h"
#include "game/data/ships/DesignPositionShopDataSave.h"
#include "game/data/items/EquipmentDataBase.h"
#include "game/data/items/EquipmentDataSave.h"
#include "game/data/views/ItemViewDefine.h"
#include "game/framework/widgets/ButtonBase.h"
#include "game/framework/pages/Frame.h"
#include "game/framework/pages/Panel.h"
#include "engine/ui/UiForward.h"
#include "game/match/squad/IAirportView.h"

#include <functional>
#include <string>
#include <vector>

namespace game {

class EquipmentPanel;
class EquipmentViewPanel;
class HomePage;

// A ship or drone preview drawn in an interface slot. Its looks are the five rank skins
// "Skin_Lv0" (rank D) to "Skin_Lv4" (rank S): the trim behind the ship takes the rank's colour
// and grows a little with each rank.
class UIShipPreview : public engine::Component {
public:
    static constexpr int kSkins = 5;
    // False (logged, look unchanged) for a key that is not one of the five skins.
    bool SetSkin(const std::string& skinKey);
    const std::string& skin() const { return skin_; }

    ZX_COMPONENT_FIELDS(engine::Component, trim_, glow_)

private:
    engine::Ref<engine::Image> trim_;
    engine::Ref<engine::Image> glow_;
    std::string skin_;
};

// Holds at most one preview spawned from the pool and gives it back exactly once.
class PreviewHolder {
public:
    // Spawns the item's preview under `parent` at `scale` with the skin of `rank`; false (and
    // nothing held) when the item has no preview template.
    bool Show(EnumDefine::IDItem item, EnumDefine::IDRank rank, engine::SceneObject& parent, float scale);
    void Return();
    UIShipPreview* Get() const { return preview_.Get(); }

private:
    engine::Ref<UIShipPreview> preview_;
};

class ViewEquipemntItem : public ItemViewDefine<EquipmentDataBase, EquipmentDataSave> {
public:
    void Initialize(EquipmentViewPanel* panel, const EquipmentDataBase& row, EquipmentDataSave* record);
    void UpdateView() override;
    void ButtonSelect() override;
    virtual void DefaultUnlocked();
    void DefaultLocked();

    void OnSelect(bool select, bool isTutorial);
    void UpdateEquipment(EquipmentDataSave* record);
    void EquipItem(bool isEquip, EnumDefine::IDItem idItem);
    void ActivePreview(EnumDefine::IDItem id);
    void OnPreview(EnumDefine::IDItem id) { ActivePreview(id); }
    void SetActiveAdd(bool active);
    void SetActiveLocked(bool active);
    // Opens or closes the slot's walk through its offsets; instant puts it at the walk's end
    // at once (the page is going away and nobody sees the walk).
    void Tranformer(bool tranformer, bool instant = false);
    void DOArchonPos(bool tranformer);
    void PlayEffectUpgrade();
    bool EffectPlaying() const;
    void ApearTutotial();
    void DisapearTutotial();
    bool Unlocked() const;

    EnumDefine::ItemType ItemType() const { return itemType_; }
    EnumDefine::IDDirect Direct() const { return idDirect_; }
    bool isSelected() const { return isSelected_; }
    int curIndex() const { return curIndex_; }
    UIShipPreview* shipPreview() const { return preview_.Get(); }
    const EquipmentDataBase& row() const { return row_; }
    void KillTweens();

    ZX_COMPONENT_FIELDS(ItemViewWidgets, itemType_, idDirect_, imgGlow_, goAdd_, goLocked_, efUpgrade_, localPosTranformer_)

protected:
    void OnDestroy() override;

    EquipmentViewPanel* panel() const { return viewEquipmentPanel_.Get(); }
    void ReturnPreview() { preview_.Return(); }

private:
    void StepMove(int sign);

    int curIndex_ = 0;
    bool isTutorial_ = false;
    bool isSelected_ = false;
    EquipmentDataBase row_;
    engine::Vec2 homePos_{};  // the anchored position of the home view
    PreviewHolder preview_;
    engine::Ref<EquipmentViewPanel> viewEquipmentPanel_;
    engine::Tween move_;
    EnumDefine::ItemType itemType_ = EnumDefine::ItemType::Ship;
    EnumDefine::IDDirect idDirect_ = EnumDefine::IDDirect::Center;
    engine::Ref<engine::Image> imgGlow_;
    engine::Ref<engine::SceneObject> goAdd_;
    engine::Ref<engine::SceneObject> goLocked_;
    // The upgrade burst (its Spark and Glow images): shown, grown and hidden again.
    engine::Ref<engine::SceneObject> efUpgrade_;
    engine::Tween burst_;
    std::vector<engine::Vec2> localPosTranformer_;
};

class TalentSkillViewEquipmentItem : public ViewEquipemntItem {
public:
    void DefaultUnlocked() override;

    ZX_COMPONENT_FIELDS(ViewEquipemntItem, sprIconActive_)

private:
    std::string sprIconActive_;
};

class DesignPositionShipItem : public ItemViewDefine<DesignPoisitionShopDataBase, DesignPositionShopDataSave> {
public:
    void Initialize(EquipmentViewPanel* panel, const DesignPoisitionShopDataBase* row, DesignPositionShopDataSave* record);
    void CheckUnlockStar();
    void OnSelect(bool selected);
    void UpdateView() override;
    void ButtonSelect() override;
    void BuyComplete();

    ZX_COMPONENT_FIELDS(ItemViewWidgets, goLock_)

private:
    engine::Ref<EquipmentViewPanel> equipmentViewPanel_;
    engine::Ref<engine::SceneObject> goLock_;
};

class EquipmentViewPanel : public Panel {
public:
    void Initialize(HomePage* homePage, EquipmentPanel* equipmentPanel);
    void OnSelectDesignShip(int id);
    void OnSelectItem(EnumDefine::ItemType itemType, EnumDefine::IDDirect idDirect, bool isTutorial);
    void OnSelectItem(ViewEquipemntItem* view, bool isTutorial);
    void RegisterEquip(bool isTutorial);
    void OnEquipment(bool isEquip, EnumDefine::IDItem idItem);
    void OnPreview(EnumDefine::IDItem id);
    void PlayEffectUpgrade();
    void Tranformer(bool tranformer, bool instant = false);
    void UpdateView() override;

    DesignPositionShipItem* DpsSelected() const { return dpsSelected_.Get(); }
    ViewEquipemntItem* itemSelected() const { return itemSelected_.Get(); }
    ViewEquipemntItem* FindView(EnumDefine::ItemType itemType, EnumDefine::IDDirect idDirect) const;
    std::vector<DesignPositionShipItem*> squads() const;
    std::vector<ViewEquipemntItem*> views() const;
    HomePage* homePage() const;
    EquipmentPanel* equipmentPanel() const;

    ZX_COMPONENT_FIELDS(Panel, listItems_, contentDPS_, dpsPrefab_)

private:
    void BindSlots(int squadId);

    engine::Ref<Frame> homePage_;
    engine::Ref<Panel> equipmentPanel_;
    engine::Vec2 homePos_{};  // the anchored position of the home view
    engine::Ref<ViewEquipemntItem> itemSelected_;
    engine::Ref<DesignPositionShipItem> dpsSelected_;
    std::vector<engine::Ref<DesignPositionShipItem>> listDPS_;
    std::vector<engine::Ref<ViewEquipemntItem>> listItems_;
    engine::Ref<engine::RectTransform> contentDPS_;
    std::string dpsPrefab_;
};

class BuyAirportPage : public Frame {
public:
    using Callback = std::function<void()>;

    void SetView(const DesignPoisitionShopDataBase* row, Callback callback);
    void ButtonBuy();
    void ButtonBack();
    void BuyComplete();
    void BuyFail();
    Frame* OnBack() override {
        ButtonBack();
        return this;
    }

    ZX_COMPONENT_FIELDS(Frame, txtCollectedStar_, btnBuy_, btnBack_)

protected:
    void OnInitialize(HUD* hud) override;

private:
    Callback callback_;
    const DesignPoisitionShopDataBase* dataBase_ = nullptr;
    engine::Ref<engine::Text> txtCollectedStar_;
    engine::Ref<ButtonBase> btnBuy_;
    engine::Ref<ButtonBase> btnBack_;
};

class AirportPanel;

class AirportItem : public ItemViewDefine<DesignPoisitionShopDataBase, DesignPositionShopDataSave> {
public:
    void Initialize(AirportPanel* panel, const DesignPoisitionShopDataBase* row, DesignPositionShopDataSave* record);
    void OnSelect(bool selected);
    void UpdateView() override {}
    void ButtonSelect() override {}

private:
    engine::Ref<AirportPanel> airportPanel_;
};

class AirportPanel : public Panel, public IAirportView {
public:
    // The squads still to come; the rows show copies of the records, kept by the panel.
    void LoadAirport(const std::vector<DesignPositionShopDataSave>& list) override;
    void OnSelectDesignShip(int id);
    std::vector<AirportItem*> items() const;

    ZX_COMPONENT_FIELDS(Panel, content_, itemPrefab_)

private:
    engine::Ref<AirportItem> itemSelected_;
    std::vector<engine::Ref<AirportItem>> listItem_;
    std::vector<DesignPositionShopDataSave> shown_;
    engine::Ref<engine::RectTransform> content_;
    std::string itemPrefab_;
};

}  // namespace game
