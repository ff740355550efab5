#pragma once
// The home page: the player's squad between two side panels, the start button and the
// buttons for settings, storage and the features of later builds. On its first show in a run
// it plays the start-up popup queue (startGameActions: the daily step, then the sale-pack
// step); every show checks the equip tutorials a second later.
//
// Opening a hangar slot turns the page into the equipment view: the side panels and the start
// button slide away, the equipment grid slides in and the top bar's back button returns
// (TranformerEquipment / TranformerHome). A new delayed step always cancels the pending one,
// so a quick way out leaves no stale back handler. Leaving the page from the equipment view
// puts the home view back at once, so the page comes back as it was first shown.
//
// The hangar's two panels sit on the page: the squads and slots (equipmentViewPanel) and the
// equipment grid (equipmentPanel, inside rectEquipmentPanel).
//
// Template fields: those of Frame, rectButtonStart, rectEquipmentPanel, rectLeft, rectRight
// (rectangles), btnStart, btnSetting, btaDaily, btnStorage, btnOnlineRewards, btnPackSale
// (buttons), startGameActions (step names), equipmentViewPanel, equipmentPanel.
#include "engine/core/FieldList.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "game/data/core/EnumDefine.h"
#include "game/data/core/StructDefine.h"
#include "game/framework/widgets/ButtonBase.h"
#include "game/framework/pages/Frame.h"
#include "game/framework/pages/Panel.h"
#include "engine/ui/UiForward.h"
#include "game/home/homepage/ActionQueue.h"

#include <memory>
#include <string>
#include <vector>

namespace game {

class EquipmentPanel;
class EquipmentViewPanel;

class HomePage : public Frame {
public:
    // The run's start-up queue (empty before the first show of the run); resetting it lets
    // the next show play the queue again, as after a restart.
    static std::shared_ptr<ActionQueue>& StartupQueue();
    static bool StartGameChecked() { return static_cast<bool>(StartupQueue()); }
    // As at a new run of the application: the queue is abandoned and plays again.
    static void ResetStartupQueue() {
        if (auto& queue = StartupQueue()) queue->Abandon();
        StartupQueue().reset();
    }

    void OnSelectItem(EnumDefine::ItemType type, EnumDefine::IDDirect direct);
    void TranformerEquipment();
    void TranformerHome();
    void CheckPackSaleButton();
    void OnPackBought(const StructDefine::OnBuyLocalShopSale& event);
    void CheckTutorial();
    void ShowTutorial();
    // The tutorial pulse on the start button (endless, five beats of 0.5 s at 1.2 times), played
    // when the equip tutorial's player comes back from the equipment view; and its removal.
    void AppearButtonStart();
    void DisappearButtonStart();
    // 1 (drone slot) or 2 (skill slot) when that equip tutorial step is saved and its slot is
    // unlocked, else 100 (finished).
    static int GetIDTutorial();
    // The profile picture of a later build; nothing yet.
    void SetAvatar() {}
    EquipmentViewPanel* equipmentViewPanel() const;
    EquipmentPanel* equipmentPanel() const;

    void ButtonSettingClicked();
    void ButtonPlayClicked();
    void OnPlay();
    void ButtonDailyRewardClicked();
    void ButtonStorage();
    void ButtonOnlineRewards();
    void ButtonPackSale();
    // Opens the lucky wheel; the page wires no button to it (a layout's own button may).
    void ButtonSpinClicked();

    bool isTranformer() const { return isTranformer_; }
    bool isTutorial() const { return isTutorial_; }
    // The grid's parked x: off to the left by the canvas's reference width, or by what a wider
    // window shows.
    float ParkedGridX() const;

    ZX_COMPONENT_FIELDS(Frame, rectButtonStart_, rectEquipmentPanel_, rectLeft_, rectRight_, btnStart_, btnSetting_,
                        btaDaily_, btnStorage_, btnOnlineRewards_, btnPackSale_, startGameActions_, equipmentViewPanel_,
                        equipmentPanel_)

    ZX_FRAME_LIFECYCLE()

private:
    void Wait(float seconds, void (HomePage::*then)());
    void ShowEquipment();
    void ShowSides();
    // Back to the home view; instant puts everything in place at once (the page is hiding).
    void BackToHome(bool instant);
    void PlaceSides(bool instant);
    void ParkGrid();

    bool isTutorial_ = false;
    bool isTranformer_ = false;
    engine::Tween tweenWait_;
    engine::Ref<engine::RectTransform> rectButtonStart_;
    engine::Ref<engine::RectTransform> rectEquipmentPanel_;
    engine::Ref<engine::RectTransform> rectLeft_;
    engine::Ref<engine::RectTransform> rectRight_;
    engine::Ref<ButtonBase> btnStart_;
    engine::Ref<ButtonBase> btnSetting_;
    engine::Ref<ButtonBase> btaDaily_;
    engine::Ref<ButtonBase> btnStorage_;
    engine::Ref<ButtonBase> btnOnlineRewards_;
    engine::Ref<ButtonBase> btnPackSale_;
    std::vector<std::string> startGameActions_;
    // The hangar's panels, by their base (their classes live with the hangar).
    engine::Ref<Panel> equipmentViewPanel_;
    engine::Ref<Panel> equipmentPanel_;
};

}  // namespace game
