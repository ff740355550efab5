#pragma once
// Evolving an item to its next rank (EquipmentEvolvePanel, a sub-view of the hangar opened by
// a card's evolve button), the congratulation that follows (CongraEvolvePage, on the popup
// stack), and the item information page (InformationPage, on the popup stack). Also the two
// pages of the bottom bar that have nothing of their own yet (TrialsPage, WeekendPage).
//
// An evolve pays the gems and the debris of the next rank (HangarRules::PlanEvolve), shakes
// the panel for 2 s with the popup layer's input locked, then shows the congratulation and
// closes. The lock is let go when the panel goes before then.
//
// Template fields: EquipmentEvolvePanel: btnBack, btnClose, btnEvolve, statsPanel,
// imgDebrisProcess, imgDebrisGoldenProcess, txtAmountDebris, tranformerItemLeft,
// tranformerItemRight, debrisItemLeft, debrisItemRight, notiGraphic. TranformerItemEvolve and
// DebrisItemEvolve: those of an item view. StatsPanel: itemPrefab, contents. CongraEvolvePage:
// those of Frame, btnYes, contetnt, tranformerShip. InformationPage: those of Frame, btnBack,
// imgIcon, btnClose, btnPreview, btnTryit, itemView, txtName, txtDescription, txtCurClass,
// txtNextClass, txtDebrises, goDebrises, rectFrame.
#include "engine/core/FieldList.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "game/data/items/ItemBaseData.h"
#include "game/data/items/ItemSaveData.h"
#include "game/data/items/ItemViewBase.h"
#include "game/data/ships/StatsesDefine.h"
#include "game/data/views/ItemViewDefine.h"
#include "game/framework/widgets/ButtonBase.h"
#include "game/framework/pages/Frame.h"
#include "game/framework/pages/Panel.h"
#include "engine/ui/UiForward.h"
#include "game/home/hangar/EquipmentGrid.h"
#include "game/home/hangar/HangarViews.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class TranformerItemEvolve : public ItemViewDefine<ItemBaseData, ItemSaveData> {
public:
    void UpdateView() override {}
    void UpdateView(EnumDefine::IDRank rank);
    void ButtonSelect() override {}
    engine::Transform* imgIconTransform() const;
    UIShipPreview* shipPreview() const { return preview_.Get(); }

protected:
    void OnDestroy() override;

private:
    PreviewHolder preview_;
};

class DebrisItemEvolve : public ItemViewDefine<ItemBaseData, ItemSaveData> {
public:
    void UpdateView() override;
    void ButtonSelect() override {}
};

class StatsItem : public engine::Component {
public:
    void UpdateUI(const StatsDefine* current, const StatsDefine* previous) {
        (void)current;
        (void)previous;
    }
};

class StatsPanel : public engine::Component {
public:
    void RegisterStatses(const StatsesDefine& current, const StatsesDefine* last);

    ZX_COMPONENT_FIELDS(engine::Component, itemPrefab_, contents_)

private:
    std::vector<engine::Ref<StatsItem>> listItem_;
    std::string itemPrefab_;
    engine::Ref<engine::RectTransform> contents_;
};

class EquipmentEvolvePanel : public Panel {
public:
    static constexpr std::string_view location = "EquipmentEvolvePanel";
    static constexpr float kShakeSeconds = 2.0f;

    void Initialize(EquipmentPanel* grid);
    void RegisterEvelvo(EquipmentItem* card);
    void UpdateView() override;
    void ButtonEvolve();
    void ButtonBack();
    void OnBack();

    EquipmentItem* card() const { return equipmentItem_.Get(); }
    bool Evolving() const { return lockedPopup_; }
    std::string AmountText() const;
    std::string EvolveLabel() const;  // the evolve button's caption
    TranformerItemEvolve* left() const { return tranformerItemLeft_.Get(); }
    TranformerItemEvolve* right() const { return tranformerItemRight_.Get(); }

    ZX_COMPONENT_FIELDS(Panel, btnBack_, btnClose_, btnEvolve_, statsPanel_, imgDebrisProcess_, imgDebrisGoldenProcess_,
                        txtAmountDebris_, tranformerItemLeft_, tranformerItemRight_, debrisItemLeft_, debrisItemRight_,
                        notiGraphic_)

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    void FinishEvolve();
    void Unlock();

    bool lockedPopup_ = false;
    engine::Tween wait_;
    engine::Ref<EquipmentItem> equipmentItem_;
    engine::Ref<EquipmentPanel> equipmentPanel_;
    engine::Ref<ButtonBase> btnBack_;
    engine::Ref<ButtonBase> btnClose_;
    engine::Ref<ButtonBase> btnEvolve_;
    engine::Ref<StatsPanel> statsPanel_;
    engine::Ref<engine::Image> imgDebrisProcess_;
    engine::Ref<engine::Image> imgDebrisGoldenProcess_;
    engine::Ref<engine::Text> txtAmountDebris_;
    engine::Ref<TranformerItemEvolve> tranformerItemLeft_;
    engine::Ref<TranformerItemEvolve> tranformerItemRight_;
    engine::Ref<DebrisItemEvolve> debrisItemLeft_;
    engine::Ref<DebrisItemEvolve> debrisItemRight_;
    engine::Ref<engine::SceneObject> notiGraphic_;
};

class CongraEvolvePage : public Frame {
public:
    using Callback = std::function<void()>;

    void ShowCongratulate(const std::string& content, EquipmentItem& card, engine::Transform* shipTransform, Callback callback);
    void ButtonYes();
    TranformerItemEvolve* tranformerShip() const { return tranformerShip_.Get(); }

    ZX_COMPONENT_FIELDS(Frame, btnYes_, contetnt_, tranformerShip_)

protected:
    void OnInitialize(HUD* hud) override;

private:
    Callback callback_;
    engine::Ref<ButtonBase> btnYes_;
    engine::Ref<engine::RectTransform> contetnt_;
    engine::Ref<TranformerItemEvolve> tranformerShip_;
};

class InformationPage : public Frame {
public:
    static constexpr float kFrameWithDebris = 960.0f;
    static constexpr float kFrameWithoutDebris = 660.0f;

    void ShowInfomation(const ItemBaseData& row, const ItemSaveData& record);
    void SetActiveDebrises(bool active);
    void ButtonBack();
    void ActionBack();
    void ButtonPreview() {}
    void ButtonTryIt() {}
    Frame* OnBack() override {
        ButtonBack();
        return this;
    }

    std::string Text(std::string_view field) const;
    float FrameHeight() const;
    bool DebrisShown() const;
    ItemViewBase* itemView() const { return itemView_.Get(); }

    ZX_COMPONENT_FIELDS(Frame, btnBack_, imgIcon_, btnClose_, btnPreview_, btnTryit_, itemView_, txtName_,
                        txtDescription_, txtCurClass_, txtNextClass_, txtDebrises_, goDebrises_, rectFrame_)

    ZX_FRAME_HOOKS(OnInitialize, OnShow, OnHide)

private:
    engine::Ref<engine::Button> btnBack_;
    engine::Ref<engine::Image> imgIcon_;
    engine::Ref<ButtonBase> btnClose_;
    engine::Ref<ButtonBase> btnPreview_;
    engine::Ref<ButtonBase> btnTryit_;
    engine::Ref<ItemViewBase> itemView_;
    engine::Ref<engine::Text> txtName_;
    engine::Ref<engine::Text> txtDescription_;
    engine::Ref<engine::Text> txtCurClass_;
    engine::Ref<engine::Text> txtNextClass_;
    engine::Ref<engine::Text> txtDebrises_;
    engine::Ref<engine::SceneObject> goDebrises_;
    engine::Ref<engine::RectTransform> rectFrame_;
};

// Pages of the bottom bar without content of their own.
class TrialsPage : public Frame {};
class WeekendPage : public Frame {};

}  // namespace game
