/*
 * Runs the home page: on show it refreshes the hangar view and the bars, may start the start-up
 * popups and, a second later, looks for a due tutorial step. The page has two layouts, home and
 * equipment, told apart by isTranformer_: going over slides the side columns and the start button
 * out and then the grid in, and coming back undoes this. The delayed steps share the one timer
 * tweenWait_, so starting one cancels the one before. Hiding the page in the equipment layout puts
 * home back at once.
 */
#include "game/home/homepage/HomePage.h"
#include "game/home/TutorialPulse.h"


#include "engine/core/SceneObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/UiTweenShortcuts.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "game/data/saves/DataClock.h"
#include "game/data/saves/GameConfig.h"
#include "game/data/items/ItemsDatastageSave.h"
#include "game/data/saves/PlayerInfo.h"
#include "game/data/saves/ManagerData.h"
#include "game/data/core/StructDefine.h"
#include "game/framework/events/EventDispatcher.h"
#include "game/framework/widgets/ButtonBase.h"
#include "game/framework/helpers/GameHelper.h"
#include "game/framework/pages/HUDPopup.h"
#include "game/framework/widgets/HowToPlay.h"
#include "game/framework/pages/MainCanvasScaler.h"
#include "game/framework/pages/OffScreen.h"
#include "game/home/campaign/CampaignPage.h"
#include "game/home/hangar/EquipmentGrid.h"
#include "game/home/hangar/HangarViews.h"
#include "game/home/homepage/StartupSteps.h"
#include "game/home/routing/BackStack.h"
#include "game/home/routing/BotPage.h"
#include "game/home/routing/HomeServices.h"
#include "game/home/routing/TopPage.h"
#include "game/home/routing/UIHomeManager.h"
#include "game/home/settings/SettingPopup.h"
#include "game/home/settings/StoragePage.h"
#include "game/match/ManagerGame.h"
#include "game/match/screens/TutorialPage.h"
#include "game/data/saves/ManagerData.h"
#include "game/match/FeatureLinks.h"

namespace game {

using IDTutorial = EnumDefine::IDTutorial;

// Returned by reference so that OnShow can assign it. Being static, the queue outlives the page
// that started it, and a step still waiting keeps its place when the page is destroyed.
std::shared_ptr<ActionQueue>& HomePage::StartupQueue() {
    // Once per run of the application: the queue of the first home-page show.
    static std::shared_ptr<ActionQueue> queue;
    return queue;
}

// Null both for an empty reference and for a panel of another type, so callers test the result.
EquipmentViewPanel* HomePage::equipmentViewPanel() const { return dynamic_cast<EquipmentViewPanel*>(equipmentViewPanel_.Get()); }
EquipmentPanel* HomePage::equipmentPanel() const { return dynamic_cast<EquipmentPanel*>(equipmentPanel_.Get()); }

// Off-screen x of the grid: its shown width to the left of 0, the x where ShowEquipment brings it.
// The canvas reference width goes in as the fallback, or 1080 when there is no scaler.
float HomePage::ParkedGridX() const {
    const engine::CanvasScaler* scaler = MainCanvasScaler::Find();
    return -ShownWidth(rectEquipmentPanel_.Get(), scaler != nullptr ? scaler->referenceResolution().x : 1080.0f);
}

void HomePage::ParkGrid() {
    if (engine::RectTransform* grid = rectEquipmentPanel_.Get()) {
        // A slide-in still running would go on moving the grid after it has been parked.
        engine::DOKill(*grid);
        grid->SetAnchoredPosition({ParkedGridX(), grid->anchoredPosition().y});
    }
}

void HomePage::OnInitialize(HUD* hud) {
    Frame::OnInitialize(hud);
    ParkGrid();
    // The view and the grid are each handed the other, so either may be null here when its panel
    // is not set.
    if (EquipmentViewPanel* view = equipmentViewPanel()) view->Initialize(this, equipmentPanel());
    if (EquipmentPanel* grid = equipmentPanel()) grid->Initialize(equipmentViewPanel());
    if (ButtonBase* b = btnSetting_.Get()) b->AddListener(this, &HomePage::ButtonSettingClicked);
    if (ButtonBase* b = btnStart_.Get()) b->AddListener(this, &HomePage::ButtonPlayClicked);
    if (ButtonBase* b = btaDaily_.Get()) b->AddListener(this, &HomePage::ButtonDailyRewardClicked);
    if (ButtonBase* b = btnStorage_.Get()) b->AddListener(this, &HomePage::ButtonStorage);
    if (ButtonBase* b = btnPackSale_.Get()) b->AddListener(this, &HomePage::ButtonPackSale);
    if (ButtonBase* b = btnOnlineRewards_.Get()) b->AddListener(this, &HomePage::ButtonOnlineRewards);
    if (EventDispatcher* bus = EventDispatcher::Instance()) bus->AddListener<StructDefine::OnBuyLocalShopSale>(this, &HomePage::OnPackBought);
}

void HomePage::OnRemove() {
    tweenWait_.Kill();
    if (EventDispatcher::Initialized())
        EventDispatcher::Instance()->RemoveListener<StructDefine::OnBuyLocalShopSale>(this, &HomePage::OnPackBought);
    if (EquipmentPanel* grid = equipmentPanel()) grid->OnRemove();
    Frame::OnRemove();
}

void HomePage::OnShow(FrameCallback onCompleted, bool instant) {
    Frame::OnShow(std::move(onCompleted), instant);
    if (EquipmentViewPanel* view = equipmentViewPanel()) view->UpdateView();
    HomeServices::ShowBars();
    HomeServices::ShowProfile();
    // The check shares its timer with the layout changes: if the equipment layout is opened within
    // this second, its own wait replaces the check.
    Wait(1.0f, &HomePage::CheckTutorial);
    CheckPackSaleButton();
    if (!StartGameChecked()) {
        ActionQueue::Steps steps;
        for (const std::string& name : startGameActions_) steps.push_back(MakeStartupStep(name));
        // Start already runs the first step before it returns, so during that step StartupQueue()
        // is still empty.
        StartupQueue() = ActionQueue::Start(steps);
    }
    // After a chest other than the first was opened in this visit, until the player has rated.
    const PlayerInfo* player = HomeServices::Player();
    const UIHomeManager* home = UIHomeManager::Current();
    if (player != nullptr && !player->VoteRate() && home != nullptr && home->OpenChest()) {
        if (HUDPopup* popups = HUDPopup::Instance()) popups->Show(FeatureLinks::Page(*popups, FeaturePage::Rate));
    }
}

void HomePage::OnHide(FrameCallback onCompleted, bool instant) {
    Frame::OnHide(std::move(onCompleted), instant);
    // A pending step belongs to this show.
    tweenWait_.Kill();
    if (isTranformer_) {
        BackToHome(true);
        // ShowEquipment put TranformerHome on the back stack. Left there, a later back press would
        // go to a BackToHome that returns at its first test.
        HomeServices::DropBack(BackCallback::Of(this, &HomePage::TranformerHome));
    }
}

// Calls `then` after the delay, with at most one call pending. The old call is killed even when
// there is no tween manager, in which case `then` does not run at all. The timer holds a Ref and
// not `this`, since the page may be destroyed before it fires.
void HomePage::Wait(float seconds, void (HomePage::*then)()) {
    tweenWait_.Kill();
    engine::TweenManager* tweens = engine::TweenSystem::Of(world());
    if (tweens == nullptr) return;
    tweenWait_ = tweens->DelayedCall(
        seconds,
        [self = engine::Ref<HomePage>(*this), then] {
            if (HomePage* page = self.Get()) (page->*then)();
        },
        true);
}

void HomePage::OnSelectItem(EnumDefine::ItemType type, EnumDefine::IDDirect direct) {
    if (EquipmentViewPanel* view = equipmentViewPanel()) view->OnSelectItem(type, direct, false);
}

// First leg of the way to the equipment layout: everything in the way moves out during
// timeShowHide, then ShowEquipment brings the grid in, so the grid arrives after about twice that
// time. A call while the layout is already open does nothing and leaves the running wait alone.
void HomePage::TranformerEquipment() {
    if (isTranformer_) return;
    isTranformer_ = true;
    if (UIHomeManager* home = UIHomeManager::Current()) home->Hide<BotPage>();
    if (EquipmentViewPanel* view = equipmentViewPanel()) view->Tranformer(true);
    const float time = GameConfig::timeShowHide;
    engine::RectTransform* left = rectLeft_.Get();
    if (left != nullptr) {
        // The right column borrows the left one's width and y: with a width of 200 the left goes
        // to x -200 and the right to x 200. Without a left column neither moves.
        const engine::Vec2 at = left->anchoredPosition();
        const float width = left->size().x;
        engine::DOAnchorPos(*left, {-width, at.y}, time).SetUpdate(true);
        if (engine::RectTransform* right = rectRight_.Get()) engine::DOAnchorPos(*right, {width, at.y}, time).SetUpdate(true);
    }
    if (engine::RectTransform* start = rectButtonStart_.Get()) {
        // Down by its own height below the anchor: a button 150 high ends at y -150.
        engine::DOAnchorPos(*start, {start->anchoredPosition().x, -start->size().y}, time).SetUpdate(true);
    }
    Wait(time, &HomePage::ShowEquipment);
}

void HomePage::ShowEquipment() {
    // Pushed only now, when the slide-out is over, so until then a back press does not reach
    // TranformerHome.
    HomeServices::PushBack(BackCallback::Of(this, &HomePage::TranformerHome));
    if (engine::RectTransform* grid = rectEquipmentPanel_.Get()) {
        engine::DOAnchorPos(*grid, {0.0f, grid->anchoredPosition().y}, GameConfig::timeShowHide).SetUpdate(true);
    }
}

void HomePage::TranformerHome() { BackToHome(false); }

// Undoes TranformerEquipment and ShowEquipment. The animated way raises the start button first and
// brings the sides and slot views back after timeShowHide; the instant way sets them all at once.
// Calling it in the home layout does nothing.
void HomePage::BackToHome(bool instant) {
    if (!isTranformer_) return;
    isTranformer_ = false;
    if (UIHomeManager* home = UIHomeManager::Current()) home->Show<BotPage>();
    HomeServices::ShowProfile();
    if (engine::RectTransform* start = rectButtonStart_.Get()) {
        // The resting height is this fixed number, not a remembered position, so a layout that
        // moves the button needs the same change here.
        const engine::Vec2 at{start->anchoredPosition().x, 350.0f};
        engine::DOKill(*start);
        if (instant) start->SetAnchoredPosition(at);
        else engine::DOAnchorPos(*start, at, GameConfig::timeShowHide).SetUpdate(true);
    }
    // The grid jumps away without a slide, in both ways of returning.
    ParkGrid();
    if (instant) {
        // Kills a ShowEquipment or ShowSides still pending, which would otherwise move things
        // after they were placed. The animated branch gets the same from Wait.
        tweenWait_.Kill();
        PlaceSides(true);
    } else {
        Wait(GameConfig::timeShowHide, &HomePage::ShowSides);
    }
    // The flag stays set here, so the next return pulses the button again.
    if (isTutorial_) AppearButtonStart();
}

void HomePage::AppearButtonStart() {
    TutorialPulse::Start(btnStart_.Get(), 1, 1.2f);
}

void HomePage::DisappearButtonStart() {
    TutorialPulse::Stop(btnStart_.Get());
}

// A step counts as due only when it is the save's current one and the player's level has reached
// the unlock level of the slot it fills. With a slot level of 3 and EquipmentDrone current, level
// 2 gives TutorialFinish and level 3 gives EquipmentDrone. Without a save there is nothing to
// teach, so the answer is TutorialFinish too.
int HomePage::GetIDTutorial() {
    ManagerData* data = ManagerData::Initialized() ? ManagerData::Instance() : nullptr;
    if (data == nullptr || data->dataSave == nullptr) return static_cast<int>(IDTutorial::TutorialFinish);
    const IDTutorial step = data->dataSave->TutorialDatastage().CurrentTutorial();
    const int levelUnlock = data->playerInfo.LevelUnlock();
    const auto& slots = data->dataBase.equipmentDatastage;
    // The row asked is the left Ship slot, the same one ShowTutorial opens for this step.
    if (levelUnlock >= slots.GetDataItem(EnumDefine::ItemType::Ship, EnumDefine::IDDirect::Left).levelUnlock &&
        step == IDTutorial::EquipmentDrone)
        return static_cast<int>(IDTutorial::EquipmentDrone);
    if (levelUnlock >= slots.GetDataItem(EnumDefine::ItemType::Skill, EnumDefine::IDDirect::Left).levelUnlock &&
        step == IDTutorial::EquipmentSkill)
        return static_cast<int>(IDTutorial::EquipmentSkill);
    return static_cast<int>(IDTutorial::TutorialFinish);
}

void HomePage::ShowSides() { PlaceSides(false); }

// Closes the slot views and brings both columns to x 0 at the left column's y. The views are
// handled first, so they return even when there is no left column.
void HomePage::PlaceSides(bool instant) {
    if (EquipmentViewPanel* view = equipmentViewPanel()) {
        view->Tranformer(false, instant);
        view->UpdateView();
    }
    engine::RectTransform* left = rectLeft_.Get();
    if (left == nullptr) return;
    const float y = left->anchoredPosition().y;
    for (engine::RectTransform* side : {left, rectRight_.Get()}) {
        if (side == nullptr) continue;
        // Stops a slide-out from TranformerEquipment that may still be running towards the edge.
        engine::DOKill(*side);
        if (instant) side->SetAnchoredPosition({0.0f, y});
        else engine::DOAnchorPos(*side, {0.0f, y}, GameConfig::timeShowHide).SetUpdate(true);
    }
}

void HomePage::CheckPackSaleButton() {
    const ManagerData* hub = ManagerData::Initialized() ? ManagerData::Instance() : nullptr;
    const bool onSale = hub != nullptr && hub->localShopDataSave.HasPackToShow(DataClock::Now());
    if (ButtonBase* pack = btnPackSale_.Get()) pack->gameObject().SetActive(onSale);
}

// The event's content is not used: the button is worked out again from the shop save, so the
// purchase must be recorded there before the event is sent.
void HomePage::OnPackBought(const StructDefine::OnBuyLocalShopSale& event) {
    (void)event;
    CheckPackSaleButton();
}

void HomePage::CheckTutorial() {
    const ManagerGame* match = ManagerGame::Instance();
    const IDTutorial due = match != nullptr ? match->GetIDTutorial() : IDTutorial::TutorialFinish;
    if (due == IDTutorial::EquipmentDrone || due == IDTutorial::EquipmentSkill) isTutorial_ = true;
    else if (!isTutorial_) return;
    // The talk page opens over the page and the slot to fill opens under it at once; the page
    // goes when its talk has been said.
    UIHomeManager* home = UIHomeManager::Current();
    engine::Ref<HomePage> self(*this);
    TutorialPage* talk = home != nullptr ? home->Show<TutorialPage>([self] {
        if (HomePage* page = self.Get()) page->ShowTutorial();
    }) : nullptr;
    if (talk == nullptr) {
        // With no talk page its callback cannot run, so the slot is opened directly.
        ShowTutorial();
        return;
    }
    const ManagerData* data = ManagerData::Instance();
    const std::vector<std::string>* lines = data != nullptr ? data->smallsData.tutorial.TalkLines(due) : nullptr;
    if (lines == nullptr) {
        // Nothing to say means no end of talk to close the page, so it is closed here. `home` is
        // not null, because `talk` came from it.
        home->Hide<TutorialPage>();
        return;
    }
    talk->ShowTextTalk(*lines, [] {
        // The manager is looked up again when the talk ends, as it may have changed since.
        if (UIHomeManager* stack = UIHomeManager::Current()) stack->Hide<TutorialPage>();
    }, 0.0f, true);
}

// Reads the due step afresh and opens the slot it fills, marked as a tutorial selection. For other
// steps nothing is opened.
void HomePage::ShowTutorial() {
    const ManagerGame* match = ManagerGame::Instance();
    const IDTutorial due = match != nullptr ? match->GetIDTutorial() : IDTutorial::TutorialFinish;
    EquipmentViewPanel* view = equipmentViewPanel();
    if (view == nullptr) return;
    if (due == IDTutorial::EquipmentDrone) view->OnSelectItem(EnumDefine::ItemType::Ship, EnumDefine::IDDirect::Left, true);
    else if (due == IDTutorial::EquipmentSkill) view->OnSelectItem(EnumDefine::ItemType::Skill, EnumDefine::IDDirect::Left, true);
}

void HomePage::ButtonSettingClicked() {
    HomeServices::Click(true);
    if (UIHomeManager* home = UIHomeManager::Current()) home->Show<SettingPopup>();
}

void HomePage::ButtonPlayClicked() {
    HomeServices::Click(true);
    OnPlay();
}

void HomePage::OnPlay() {
    // Unlike the other buttons, this one hides the home page itself before opening the next page.
    Hide();
    if (UIHomeManager* home = UIHomeManager::Current()) home->Show<CampaignPage>();
}

void HomePage::ButtonDailyRewardClicked() {
    HomeServices::Click(true);
    // The page is looked up through the same manager that shows it; ButtonPackSale does this with
    // the popup HUD instead.
    if (UIHomeManager* home = UIHomeManager::Current()) home->Show(FeatureLinks::Page(*home, FeaturePage::DailyReward));
}

void HomePage::ButtonStorage() {
    HomeServices::Click(true);
    if (UIHomeManager* home = UIHomeManager::Current()) home->Show<StoragePage>();
}

void HomePage::ButtonOnlineRewards() {
    HomeServices::Click(true);
    if (UIHomeManager* home = UIHomeManager::Current()) home->Show(FeatureLinks::Page(*home, FeaturePage::OnlineRewards));
}

void HomePage::ButtonPackSale() {
    HomeServices::Click(true);
    if (HUDPopup* popups = HUDPopup::Instance()) popups->Show(FeatureLinks::Page(*popups, FeaturePage::LocalShopPack));
}

void HomePage::ButtonSpinClicked() {
    HomeServices::Click(true);
    if (UIHomeManager* home = UIHomeManager::Current()) home->Show(FeatureLinks::Page(*home, FeaturePage::LuckyWheel));
}

}  // namespace game
