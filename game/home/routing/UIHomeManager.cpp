/*
 * Drives the home scene's page stack. Start opens the page named by the match's return code, and
 * from then on pages change through Show, which also updates the bottom bar's tab and keeps both
 * bars in front. Requests for more of an item, from a currency counter or from an event, meet in
 * OnDirection, which picks the page or popup. The back button goes first to the top bar's handlers
 * and then to the page on show. The event listeners added in Awake are taken off in OnDisable.
 */
#include "game/home/routing/UIHomeManager.h"

#include "engine/core/World.h"
#include "game/data/items/ItemBaseData.h"
#include "game/data/items/ItemsDatastageSave.h"
#include "game/data/saves/ManagerData.h"
#include "game/framework/events/EventDispatcher.h"
#include "game/framework/helpers/GameHelper.h"
#include "game/home/boss/BossBattlePage.h"
#include "game/home/campaign/CampaignPage.h"
#include "game/home/endless/EndlessPage.h"
#include "game/home/homepage/HomePage.h"
#include "game/home/prebattle/PrebatlePage.h"
#include "game/home/routing/BotPage.h"
#include "game/home/routing/HomeRoute.h"
#include "game/framework/widgets/InlineIcons.h"
#include "game/home/routing/HomeServices.h"
#include "game/home/routing/TopPage.h"
#include "game/match/FeatureLinks.h"
#include "game/match/ManagerGame.h"

namespace game {

using IDItem = EnumDefine::IDItem;

UIHomeManager* UIHomeManager::Current() {
    engine::World* world = engine::World::TryCurrent();
    return world != nullptr ? world->FindObjectOfType<UIHomeManager>() : nullptr;
}

void UIHomeManager::Awake() {
    openChest_ = false;
    InlineIcons::Install(world());
    if (EventDispatcher* bus = EventDispatcher::Instance()) {
        bus->AddListener<StructDefine::OpenChest>(this, &UIHomeManager::CheckOpenChest);
        bus->AddListener<ConfirmPage::GetMoreDirection>(this, &UIHomeManager::GetMore);
    }
    HUDSingleton<UIHomeManager>::Awake();
}

void UIHomeManager::Start() {
    HUDSingleton<UIHomeManager>::Start();
    const ManagerGame* match = ManagerGame::Instance();
    // With no match state the code is 0, which opens the home page.
    OpenRoute(match != nullptr ? match->pageBackHome : 0);
}

void UIHomeManager::OpenRoute(int code) {
    ManagerGame* match = ManagerGame::Instance();
    switch (HomeRouteOf(code)) {
    case HomeRoute::Home:
        Show<HomePage>();
        break;
    case HomeRoute::HomeShipSlot:
        // The slot can be selected only on a page that did open, so the result of Show is tested
        // first.
        if (HomePage* home = Show<HomePage>()) home->OnSelectItem(EnumDefine::ItemType::Ship, EnumDefine::IDDirect::Center);
        break;
    case HomeRoute::Campaign:
        Show<CampaignPage>();
        break;
    case HomeRoute::Prebattle:
        if (PrebatlePage* page = Show<PrebatlePage>()) page->ShowLevel(match != nullptr ? match->levelSelected : 0);
        break;
    case HomeRoute::Chest: {
        // The chest tutorials hand out their chest here and open its card.
        ManagerData* data = ManagerData::Instance();
        // The chest is worked out before the save is touched, because it depends on the tutorial
        // step that is due now and UpTutorial below changes the tutorial's state. On any step
        // without a chest this stays empty, and the route just opens the chest page.
        const auto chest = match != nullptr ? TutorialChestOf(match->GetIDTutorial()) : std::nullopt;
        if (chest && data != nullptr && data->dataSave) {
            data->dataSave->AddItemSoftData(*chest, 1, location, false);
            data->dataSave->tutorialDatastage.UpTutorial();
            // The finished step is computed from the chest's number, so this relies on the chest
            // ids and the tutorial ids keeping a fixed distance of 148. Renumbering either enum
            // would report the wrong step.
            HomeServices::CompleteTutoria(static_cast<EnumDefine::IDTutorial>(static_cast<int>(*chest) - 148));
        }
        Frame* page = Show(FeatureLinks::Page(*this, FeaturePage::Chest));
        // The card is selected after the page is shown, and only if a chest was handed out above.
        if (page != nullptr && chest) FeatureLinks::SelectItem(*page, *chest);
        break;
    }
    case HomeRoute::Boss:
        Show<BossBattlePage>();
        break;
    case HomeRoute::Endless:
        Show<EndlessPage>();
        break;
    }
}

void UIHomeManager::OnDisable() {
    // The bus is asked for only while it exists, as the scene may be closing after it has gone.
    if (EventDispatcher::Initialized()) {
        EventDispatcher::Instance()->RemoveListener<StructDefine::OpenChest>(this, &UIHomeManager::CheckOpenChest);
        EventDispatcher::Instance()->RemoveListener<ConfirmPage::GetMoreDirection>(this, &UIHomeManager::GetMore);
    }
    HUDSingleton<UIHomeManager>::OnDisable();
}

Frame* UIHomeManager::Show(Frame* frame, FrameCallback onCompleted, bool hideCurrent, bool instant) {
    Frame* shown = HUD::Show(frame, std::move(onCompleted), hideCurrent, instant);
    // When nothing was shown, the selected tab and the drawing order stay as they were.
    if (shown != nullptr) {
        BotPage* bot = GetFrame<BotPage>();
        if (bot != nullptr) bot->OnActiveItem(shown);
        // The bars stay drawn above the pages.
        if (TopPage* top = GetFrame<TopPage>()) top->transform().SetAsLastSibling();
        // The bottom bar is moved last, so it ends up in front of the top bar where the two
        // overlap.
        if (bot != nullptr) bot->transform().SetAsLastSibling();
    }
    return shown;
}

void UIHomeManager::OnDirection(IDItem id) {
    // Debris is found in chests, coins and gems in their shop sections, energy in the energy shop,
    // boosters in the shop, whose page opens on its booster deals and packs.
    const ItemBaseData* item = ManagerData::Instance() != nullptr ? ManagerData::Instance()->dataBase.GetItemData(id) : nullptr;
    // An id the database doesn't know, or a data manager that isn't there, leaves the current page
    // as it is.
    if (item == nullptr) return;
    if (GameHelper::IsDebris(item->Type())) {
        // The open pages are hidden before the target is shown, here and in the shop cases below.
        // The energy popup skips this and leaves the current page open.
        HideAll();
        Show(FeatureLinks::Page(*this, FeaturePage::Chest));
        return;
    }
    if (item->Type() == EnumDefine::ItemType::Booster) {
        HideAll();
        Show(FeatureLinks::Page(*this, FeaturePage::Shop));
        return;
    }
    // From here on only currencies are left, and one other than coins, gems or energy leads
    // nowhere.
    if (item->Type() != EnumDefine::ItemType::Currency) return;
    if (id == IDItem::Coin || id == IDItem::Gem) {
        HideAll();
        if (Frame* shop = Show(FeatureLinks::Page(*this, FeaturePage::Shop))) FeatureLinks::SelectItem(*shop, id);
    } else if (id == IDItem::Energy) {
        FeatureLinks::OpenShopPopup(IDItem::Energy);
    }
}

void UIHomeManager::GetMore(const ConfirmPage::GetMoreDirection& more) {
    HomeServices::Click();
    OnDirection(more.iD);
}

void UIHomeManager::CheckOpenChest(const StructDefine::OpenChest& open) {
    // This only ever sets the flag: a Chest_1 opened after another chest doesn't clear it.
    if (open.iD != IDItem::Chest_1) openChest_ = true;
}

void UIHomeManager::OnBackButtonCLicked() {
    TopPage* top = GetFrame<TopPage>();
    // A pushed handler goes before the page's own OnBack, so one press does one step back and
    // never both.
    if (top != nullptr && !top->callsback().Empty()) {
        top->ButtonBack();
        return;
    }
    // The lookup passes over the bars, since both report IsIgnoredOnTop, and so reaches the page
    // beneath them.
    if (Frame* page = GetFrameActiveOnTopIgnored()) page->OnBack();
}

}  // namespace game
