/*
 * Ties four widgets together around one selected card. EquipmentPanel keeps the list of cards and
 * the current selection, while a card receives the grid, the squad panel, the information bar and
 * the evolve panel in its Initialize and keeps a reference to them. The action bar and the
 * information bar know nothing of items: they take finished texts, flags and callbacks through
 * their setters, so what a button does is decided by the card and HangarRules. The grid needs its
 * Initialize with the squad panel before it can be filtered or asked to select.
 */
#pragma once
// The lower half of the hangar (EquipmentPanel): one card (EquipmentItem) per ship, drone and
// skill of the catalogue in a scrolling grid filtered to the slot selected above it. The
// selected card grows and shows its action bar (EquipmentMutiTaskPanel: INFO and buy, pick,
// unpick or equipped) and fills the information bar (EquipmentInfoPanel: power, level and the
// upgrade and evolve buttons). What a card offers comes from HangarRules::DescribeCard; every
// buy and upgrade is announced on the red-dot channels 7 to 10.
//
//     grid.Initialize(viewPanel);                        // once, after the squad panel
//     grid.Filter(ItemType::Ship, ShipType::Drone);       // RegisterEquip of the squad panel
//     grid.OnSelectItem(IDItem::Drone_02, false);
//
// Template fields: EquipmentPanel: spacing, cellSize, padding {left, right, top, bot},
// contents, itemPrefab, equipmentInfo, equipmentEvolve, scrollItem. EquipmentItem: those of an
// item view, txtDPSEquiped, txtDirectEquiped, goDirectEquiped, goLock, goRank,
// equipmentMutiTask, fullRect, noti. EquipmentMutiTaskPanel: txtInfo, txtPick, btnInfo,
// btnPick, notiGraphic. EquipmentInfoPanel: sizeXProcess, sprActive, sprUnActive,
// imgButtonUpgrade, imgButtonEvolve, rectProcess, txtCombatPower, txtRequireUpgrade,
// txtRequireEvolve, txtLevel, btnUpgrade, btnEvolve, upgradeNotiGraphic, evolveNotiGraphic.
#include "engine/core/FieldList.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/json/JsonRecord.h"
#include "engine/tween/Tween.h"
#include "game/data/items/ItemBaseData.h"
#include "game/data/items/ItemSaveData.h"
#include "game/data/core/StructDefine.h"
#include "game/data/views/ItemViewDefine.h"
#include "game/framework/widgets/ButtonBase.h"
#include "game/framework/pages/Panel.h"
#include "game/framework/badges/UNoti.h"
#include "engine/ui/UiForward.h"
#include "game/home/hangar/HangarRules.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// EquipmentEvolvePanel, EquipmentViewPanel and UpgradeEvovleDataBase stay incomplete in this
// header, so it can only pass them as pointers. Code that calls into them has to include their own
// headers.
class EquipmentEvolvePanel;
class EquipmentInfoPanel;
class EquipmentPanel;
class EquipmentViewPanel;
class UpgradeEvovleDataBase;

// Inner margins of the grid, in the same units as the cell size. All four start at zero, so a side
// that is not set adds no margin to the column and height sums of GridLayout.
struct PaddingDefine {
    float Left() const { return left; }
    float Right() const { return right; }
    float Top() const { return top; }
    float Bot() const { return bot; }
    float left = 0.0f, right = 0.0f, top = 0.0f, bot = 0.0f;
};
ZX_RECORD_FIELDS(PaddingDefine, left, right, top, bot)

class EquipmentMutiTaskPanel : public engine::Component {
public:
    using Action = std::function<void()>;

    void Initialize();
    // Title, callback and flag are set in one call, and the panel itself is returned so that both
    // buttons can be set in one chained statement.
    EquipmentMutiTaskPanel& SetButtonInfo(const std::string& title, Action action, bool active);
    EquipmentMutiTaskPanel& SetButtonPick(const std::string& title, Action action, bool active);
    virtual void OnInformation();
    virtual void OnPick();
    // Only switches the hint on. Passing false leaves a hint that is already showing as it is;
    // taking it away needs DisappearTutorial.
    void SetTutorial(bool appear) {
        if (appear) AppearTutorial();
    }
    void AppearTutorial();
    void DisappearTutorial();
    void SetBadge(bool active);

    std::string PickTitle() const;
    bool PickShown() const;
    bool isTutorial() const { return isTutorial_; }
    ButtonBase* btnPick() const { return btnPick_.Get(); }
    ButtonBase* btnInfo() const { return btnInfo_.Get(); }

    // The widgets found in the template. isTutorial_ and the two callbacks are left out because
    // they are run-time state, so a new widget reference belongs in this list and a new state flag
    // does not.
    ZX_COMPONENT_FIELDS(engine::Component, txtInfo_, txtPick_, btnInfo_, btnPick_, notiGraphic_)

private:
    bool isTutorial_ = false;
    // Kept until the next SetButton call. Whatever a callback captures must therefore stay alive
    // as long as this panel can still be pressed.
    Action onInfo_;
    Action onPick_;
    engine::Ref<engine::Text> txtInfo_;
    engine::Ref<engine::Text> txtPick_;
    engine::Ref<ButtonBase> btnInfo_;
    engine::Ref<ButtonBase> btnPick_;
    engine::Ref<engine::SceneObject> notiGraphic_;
};

class EquipmentInfoPanel : public Panel {
public:
    using Action = std::function<void()>;

    void Initialize() override;
    void DefaultPanel();
    // Both counts are plain ints, so swapping level and totalLevel compiles without a warning;
    // level comes first. The power text arrives ready formatted, colour tags included.
    EquipmentInfoPanel& SetInfo(int level, int totalLevel, const std::string& power);
    // The flag and the callback are independent: DescribeCard can hand out an inactive evolve
    // button that still carries an action, so a false activeSpr must not be read as "no callback".
    EquipmentInfoPanel& SetButtonUpgrade(const std::string& require, bool activeSpr, Action action);
    EquipmentInfoPanel& SetButtonEvovle(const std::string& require, bool activeSpr, Action action);
    void SetUpgradeBadge(bool active);
    void SetEvolveBadge(bool active);
    void ButtonUpgrade();
    void ButtonEvolve();

    std::string LevelText() const;
    std::string UpgradeText() const;
    std::string EvolveText() const;
    float BarFill() const;

    // Starts with the base class, then names the members of this class that come from the
    // template. fill_ and the two callbacks are absent since they change while the panel runs.
    ZX_COMPONENT_FIELDS(Panel, sizeXProcess_, sprActive_, sprUnActive_, imgButtonUpgrade_, imgButtonEvolve_, rectProcess_,
                        txtCombatPower_, txtRequireUpgrade_, txtRequireEvolve_, txtLevel_, btnUpgrade_, btnEvolve_,
                        upgradeNotiGraphic_, evolveNotiGraphic_)

private:
    void SetBar(float fill);

    Action onUpgrade_;
    Action onEvolve_;
    // Holds 480 until a template value replaces it.
    float sizeXProcess_ = 480.0f;
    float fill_ = 0.0f;
    std::string sprActive_;
    std::string sprUnActive_;
    engine::Ref<engine::Image> imgButtonUpgrade_;
    engine::Ref<engine::Image> imgButtonEvolve_;
    engine::Ref<engine::RectTransform> rectProcess_;
    engine::Ref<engine::Text> txtCombatPower_;
    engine::Ref<engine::Text> txtRequireUpgrade_;
    engine::Ref<engine::Text> txtRequireEvolve_;
    engine::Ref<engine::Text> txtLevel_;
    engine::Ref<ButtonBase> btnUpgrade_;
    engine::Ref<ButtonBase> btnEvolve_;
    engine::Ref<engine::SceneObject> upgradeNotiGraphic_;
    engine::Ref<engine::SceneObject> evolveNotiGraphic_;
};

// One card, joining a catalogue row with its save record. The On... methods from OnPick to
// OnDisEvolve mirror the CardAction values that DescribeCard hands out, None excepted, so a new
// action needs both a value there and a method here.
class EquipmentItem : public ItemViewDefine<ItemBaseData, ItemSaveData> {
public:
    static constexpr engine::Vec2 kIconInset{20.0f, 20.0f};

    void Initialize(EquipmentPanel* panel, const ItemBaseData* row, ItemSaveData* record, EquipmentViewPanel* viewPanel,
                    EquipmentInfoPanel* info, EquipmentEvolvePanel* evolve);
    // The return type is the base's own injected name, so it means ItemViewDefine<ItemBaseData,
    // ItemSaveData> without repeating the arguments.
    ItemViewDefine& OnRemove() override;
    void UpdateView() override;
    void ButtonSelect() override;
    void OnSelect(bool select, bool isTutorial);
    void UpdateMultiTask(bool isTutorial);

    void OnInformation();
    void OnPick();
    void OnUnPick();
    void OnEquiped();
    void OnBuy();
    void OnUpgrade();
    void OnEvolve();
    void OnDisEvolve();
    void ItemChange(const StructDefine::ItemChange& change);
    void AppearTutorial();
    void DisappearTutorial();

    const UpgradeEvovleDataBase* Upgradable() const;
    EquipmentMutiTaskPanel* MultiTask() const { return equipmentMutiTask_.Get(); }
    engine::RectTransform* FullRect() const { return fullRect_.Get(); }
    bool Selected() const { return selected_; }
    std::string EquipedText() const;
    UNoti* Noti() const { return noti_.Get(); }

    ZX_COMPONENT_FIELDS(ItemViewWidgets, txtDPSEquiped_, txtDirectEquiped_, goDirectEquiped_, goLock_, goRank_,
                        equipmentMutiTask_, fullRect_, noti_)

protected:
    void OnDestroy() override;

private:
    void Run(HangarRules::CardAction action);
    // Channels come from HangarRules::ChannelOf, which gives 7 to 10 for the four kinds and 0 for
    // a row of no kind. Refused buys and upgrades also carry 0.
    void Announce(int channel);
    bool SelectedSquadHolds() const;

    bool isTutorial_ = false;
    bool selected_ = false;
    bool listening_ = false;
    EquipmentPanel* Grid() const;
    EquipmentViewPanel* View() const;
    EquipmentEvolvePanel* Evolve() const;

    // Held as the base Panel because EquipmentPanel is defined further down and the squad and
    // evolve panels are only forward-declared. EquipmentInfoPanel is complete here, so its
    // reference can keep the exact type.
    engine::Ref<Panel> equipmentPanel_;
    engine::Ref<EquipmentInfoPanel> equipmentInfo_;
    engine::Ref<Panel> equipmentViewPanel_;
    engine::Ref<Panel> equipmentEvolve_;
    engine::Ref<engine::Text> txtDPSEquiped_;
    engine::Ref<engine::Text> txtDirectEquiped_;
    engine::Ref<engine::SceneObject> goDirectEquiped_;
    engine::Ref<engine::SceneObject> goLock_;
    engine::Ref<engine::SceneObject> goRank_;
    engine::Ref<EquipmentMutiTaskPanel> equipmentMutiTask_;
    engine::Ref<engine::RectTransform> fullRect_;
    engine::Ref<UNoti> noti_;
};

class EquipmentPanel : public Panel {
public:
    // Passed as a view, which is sound even for a purchase answered later, because a string
    // literal lives as long as the program.
    static constexpr std::string_view location = "EquipmentPanel";

    // Hides the Initialize() without arguments that Panel declares: calling that one on an
    // EquipmentPanel does not compile, and calling it through a Panel pointer does not pass a
    // squad panel.
    void Initialize(EquipmentViewPanel* viewPanel);
    void LoadItems();
    void OnRemove() override;
    void Filter(HangarRules::SlotFilter filter);
    void OnResetItemSelected();
    void ActiveItem(EquipmentItem& card, int index);
    // Returned by value as plain numbers, so column, position and height sums stay in HangarRules
    // and can be worked out without any widget.
    HangarRules::GridLayout Layout() const;
    void OnSelectItem(EnumDefine::IDItem id, bool isTutorial);
    void OnSelectItem(EquipmentItem* card, bool isTutorial);
    void FocusAt(EquipmentItem& card);
    void UpdateViewItem(EnumDefine::IDItem id);

    EquipmentItem* itemSelected() const { return itemSelected_.Get(); }
    EquipmentItem* FindCard(EnumDefine::IDItem id) const;
    // This and shownCards build a new vector on each call. It is a snapshot of raw pointers, to be
    // used at once and not kept across a reload of the cards.
    std::vector<EquipmentItem*> cards() const;
    std::vector<EquipmentItem*> shownCards() const;
    EquipmentViewPanel* viewPanel() const;
    EquipmentEvolvePanel* evolvePanel() const;
    EquipmentInfoPanel* infoPanel() const { return equipmentInfo_.Get(); }

    ZX_COMPONENT_FIELDS(Panel, spacing_, cellSize_, padding_, contents_, itemPrefab_, equipmentInfo_, equipmentEvolve_,
                        scrollItem_)

private:
    engine::Ref<EquipmentItem> itemSelected_;
    engine::Ref<Panel> equipmentViewPanel_;
    std::vector<engine::Ref<EquipmentItem>> listItems_;
    // The defaults give a step of 230 from one card to the next in both directions, until the
    // template sets other sizes.
    engine::Vec2 spacing_{30.0f, 30.0f};
    engine::Vec2 cellSize_{200.0f, 200.0f};
    PaddingDefine padding_;
    engine::Ref<engine::RectTransform> contents_;
    std::string itemPrefab_;
    engine::Ref<EquipmentInfoPanel> equipmentInfo_;
    engine::Ref<Panel> equipmentEvolve_;
    engine::Ref<engine::ScrollRect> scrollItem_;
    // A member rather than a local, so the running scroll can still be reached after the call that
    // started it has returned.
    engine::Tween focusTween_;
};

}  // namespace game
