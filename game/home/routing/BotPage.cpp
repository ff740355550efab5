/*
 * Runs the home screen's tab bar, where each tab is paired with a page by position. A tap passes
 * the lock and level checks in OverlayItem::OnClick and goes on to BotPage::OnSelectItem, which
 * swaps the pages and repaints the tabs. OnActiveItem(Frame*) starts from a page instead and also
 * switches the bar to the group of tabs with that page's type. The group decides which tabs are
 * active, and both layout and painting skip the others, so it has to be set before them.
 */
#include "game/home/routing/BotPage.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/UiTweenShortcuts.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/saves/GameConfig.h"
#include "game/data/saves/PlayerInfo.h"
#include "game/framework/widgets/ButtonBase.h"
#include "game/framework/pages/MainCanvasScaler.h"
#include "game/framework/pages/OffScreen.h"
#include "game/home/boss/BossBattlePage.h"
#include "game/home/campaign/CampaignPage.h"
#include "game/home/dialogs/Glitch.h"
#include "game/home/endless/EndlessPage.h"
#include "game/home/hangar/EquipmentEvolve.h"
#include "game/home/homepage/HomePage.h"
#include "game/home/routing/HomeServices.h"
#include "game/home/routing/UIHomeManager.h"
#include "game/match/FeatureLinks.h"

#include <fmt/format.h>

namespace game {

namespace {
void SetShown(const engine::Ref<engine::SceneObject>& object, bool shown) {
    // An empty reference is skipped, so a template may leave out any of these parts.
    if (engine::SceneObject* o = object.Get()) o->SetActive(shown);
}
}  // namespace

void OverlayItem::Initialize(BotPage* viewer, int idIndex, Frame* page) {
    overlayViewer_ = viewer;
    idIndex_ = idIndex;
    page_ = page;
    if (engine::Text* title = txtName_.Get()) title->SetText(strName_);
    if (engine::Image* icon = imgIcon_.Get(); icon != nullptr && !sprIcon_.empty()) icon->SetSprite(sprIcon_);
    SetShown(goLock_, islock_);
    if (ButtonBase* button = MyButton_.Get()) {
        // Taking off this one listener first keeps a repeated Initialize from doubling it, and
        // leaves listeners added by others alone.
        button->RemoveListener(this, &OverlayItem::OnClick);
        button->AddListener(this, &OverlayItem::OnClick);
    }
}

void OverlayItem::OnClick() {
    HomeServices::Click();
    const PlayerInfo* player = HomeServices::Player();
    // Without player data the level counts as 0, so tabs that need a higher one stay shut.
    const int reached = player != nullptr ? player->levelUnlock : 0;
    // The lock is checked before the level, so a locked tab answers "COMING SOON" at any level.
    // For an open tab with levelUnlock_ 5, level 4 gets the notice and level 5 opens the page.
    if (islock_) HomeServices::Notify("COMING SOON");
    else if (reached >= levelUnlock_) {
        if (BotPage* viewer = overlayViewer_.Get()) viewer->OnSelectItem(this);
    } else HomeServices::Notify(fmt::format("UNLOCK AT LEVEL {}", levelUnlock_));
}

void OverlayItem::OnSelect(const std::string& sprite) { Mark(true, sprite); }

void OverlayItem::OnUnSelect(const std::string& sprite) { Mark(false, sprite); }

void OverlayItem::Mark(bool selected, const std::string& sprite) {
    // An empty sprite keeps the old background; the title colour and the marks still change.
    if (engine::Image* bg = imgBG_.Get(); bg != nullptr && !sprite.empty()) bg->SetSprite(sprite);
    if (engine::Text* title = txtName_.Get()) {
        title->SetColor(selected ? engine::Color{1.0f, 0.93f, 0.55f, 1.0f} : engine::Color{0.75f, 0.82f, 0.95f, 1.0f});
    }
    SetShown(goGlow_, selected);
    SetShown(goSelected_, selected);
    SetShown(goUnSelected_, !selected);
}

std::vector<OverlayItem*> BotPage::listItem() const {
    std::vector<OverlayItem*> tabs;
    // Null entries are kept, so an index here is the tab's position on the bar.
    for (const auto& tab : listItem_) tabs.push_back(tab.Get());
    return tabs;
}

void BotPage::OnInitialize(HUD* hud) {
    Frame::OnInitialize(hud);
    gameObject().SetActive(true);
    // The pages by tab position; the features of later builds leave their entry empty.
    UIHomeManager* home = UIHomeManager::Current();
    // Both lookups give null without a home manager. The pointer argument of page is not read; it
    // only lets the compiler deduce T.
    auto page = [home]<class T>(T*) -> Frame* { return home != nullptr ? home->GetFrame<T>() : nullptr; };
    auto feature = [home](FeaturePage kind) -> Frame* { return home != nullptr ? FeatureLinks::Page(*home, kind) : nullptr; };
    // The order must match the tabs in listItem_, as the loop below pairs them by index: entry 0
    // is the shop, 2 the home page, 5 the campaign.
    listPage_ = {feature(FeaturePage::Shop), feature(FeaturePage::Mission), page(static_cast<HomePage*>(nullptr)),
                 feature(FeaturePage::Spin), feature(FeaturePage::Chest),
                 page(static_cast<CampaignPage*>(nullptr)), page(static_cast<TrialsPage*>(nullptr)),
                 page(static_cast<EndlessPage*>(nullptr)), page(static_cast<WeekendPage*>(nullptr)),
                 page(static_cast<BossBattlePage*>(nullptr))};
    const int count = std::min<int>(static_cast<int>(listItem_.size()), kMaxTabs);
    for (int i = 0; i < count; ++i) {
        // The index given to a tab is its position plus one, so the third tab gets 3. Selection
        // compares tabs by this number, so it must differ from tab to tab.
        if (OverlayItem* tab = listItem_[i].Get()) tab->Initialize(this, i + 1, listPage_[i].Get());
    }
    // Opens with the home group, type 1; the pages must be paired by now because TabShown reads
    // them.
    OnSelectTypeHome(1);
}

void BotPage::OnRemove() {
    Frame::OnRemove();
    // Stops tweens on the bar's rectangle, so none goes on after the removal.
    if (auto* rect = dynamic_cast<engine::RectTransform*>(&transform())) engine::DOKill(*rect);
}

bool BotPage::TabShown(const OverlayItem& tab, int pageType) const {
    // A tab with a page follows that page's type, locked or not; one with neither a page nor a
    // lock is shown in no group.
    if (const Frame* page = tab.page()) return page->PageType() == pageType;
    // A feature of a later build: its tab stands locked on the home bar.
    return tab.islock() && pageType == 1;
}

void BotPage::OnSelectTypeHome(int pageType) {
    totalItemActive_ = 0;
    for (const auto& ref : listItem_) {
        OverlayItem* tab = ref.Get();
        if (tab == nullptr) continue;
        const bool shown = TabShown(*tab, pageType);
        tab->gameObject().SetActive(shown);
        if (shown) ++totalItemActive_;
    }
    // Has to follow the loop, since each tab's width depends on the final count.
    ScaleByScreen();
}

void BotPage::ScaleByScreen() {
    // Also guards the division by the count below.
    if (totalItemActive_ <= 0) return;
    const engine::CanvasScaler* scaler = MainCanvasScaler::Find();
    const float reference = scaler != nullptr ? scaler->referenceResolution().x : 1080.0f;
    // The tabs share the bar's whole width: the reference width, or more in a landscape window.
    const engine::RectTransform* anyTab = nullptr;
    for (const auto& ref : listItem_)
        if (OverlayItem* tab = ref.Get(); tab != nullptr && anyTab == nullptr)
            anyTab = dynamic_cast<const engine::RectTransform*>(&tab->transform());
    // A shown width of 1080 with 5 active tabs gives each 216.
    const float width = ShownWidth(anyTab, reference) / static_cast<float>(totalItemActive_);
    int position = 0;
    for (const auto& ref : listItem_) {
        OverlayItem* tab = ref.Get();
        if (tab == nullptr || !tab->gameObject().activeSelf()) continue;
        if (auto* rect = dynamic_cast<engine::RectTransform*>(&tab->transform())) {
            // Pinned to the parent's left edge and stretched over its height, so the x size is the
            // real width and a y size of 0 means full height.
            rect->SetAnchors({0.0f, 0.0f}, {0.0f, 1.0f});
            rect->SetSizeDelta({width, 0.0f});
            // The half puts the position at the middle of the tab's share: with width 216 the tabs
            // stand at 108, 324, 540 and so on.
            rect->SetAnchoredPosition({width * (static_cast<float>(position) + 0.5f), 0.0f});
        }
        // Counts active tabs only, so hidden ones leave no gap.
        ++position;
    }
}

void BotPage::OnActiveItem(Frame* frame) {
    // The frame already recorded as current is left alone, and so is a frame that no tab owns,
    // checked further down; in both cases the bar does not change.
    if (frame == nullptr || frame == curFrame_.Get()) return;
    OverlayItem* found = nullptr;
    for (const auto& ref : listItem_) {
        OverlayItem* tab = ref.Get();
        if (tab != nullptr && tab->page() == frame) {
            found = tab;
            break;
        }
    }
    if (found == nullptr) return;
    if (Frame* current = curFrame_.Get(); current != nullptr && current->Showed()) current->Hide();
    // The group is switched before the tab is marked, because marking passes over inactive tabs.
    OnSelectTypeHome(frame->PageType());
    OnActiveItem(found);
    curFrame_ = frame;
}

void BotPage::OnActiveItem(OverlayItem* tab) {
    if (tab == nullptr) return;
    for (const auto& ref : listItem_) {
        OverlayItem* item = ref.Get();
        // Hidden tabs keep their old look until a later call finds them active.
        if (item == nullptr || !item->gameObject().activeSelf()) continue;
        if (item->idIndex() == tab->idIndex()) item->OnSelect(bgActive_);
        else item->OnUnSelect(bgDeactive_);
    }
    itemSelect_ = tab;
}

void BotPage::OnSelectItem(OverlayItem* tab) {
    if (tab == nullptr) return;
    // A tap on the selected tab ends here, with no glitch effect and no reopening of its page.
    if (OverlayItem* selected = itemSelect_.Get(); selected != nullptr && selected->idIndex() == tab->idIndex()) return;
    // Must come before OnActiveItem: it reads itemSelect_ to find the page to leave, and
    // OnActiveItem overwrites that with the new tab.
    OnChangePage(tab);
    OnActiveItem(tab);
}

void BotPage::OnChangePage(OverlayItem* tab) {
    if (Glitch* glitch = Glitch::Find()) glitch->Play();
    UIHomeManager* home = UIHomeManager::Current();
    Frame* next = tab->page();
    if (home == nullptr || next == nullptr) return;
    engine::Ref<Frame> nextRef(next);
    // May run only when the old page has finished hiding, so both the manager and the page are
    // held by Ref and checked again.
    auto showNext = [home = engine::Ref<UIHomeManager>(*home), nextRef] {
        UIHomeManager* stack = home.Get();
        Frame* page = nextRef.Get();
        if (stack != nullptr && page != nullptr) stack->Show(page);
    };
    OverlayItem* selected = itemSelect_.Get();
    Frame* current = selected != nullptr ? selected->page() : nullptr;
    if (current != nullptr && current->Showed()) {
        // The new page waits for the end of the hide, so the two are not opened over each other.
        current->Hide(showNext);
    } else {
        // Nothing on show yet (or it has hidden already): the tab's page opens at once.
        showNext();
    }
}

void BotPage::OnShow(FrameCallback onCompleted, bool instant) {
    (void)instant;
    // The bar always slides, whatever instant says; 0 is the offset at which it is shown.
    HomeServices::SlideBar(*this, 0.0f, std::move(onCompleted));
}

void BotPage::OnHide(FrameCallback onCompleted, bool instant) {
    (void)instant;
    auto* rect = dynamic_cast<engine::RectTransform*>(&transform());
    // The target is minus the bar's own height, so a bar 200 high slides to -200; without a
    // rectangle it is 0.
    HomeServices::SlideBar(*this, rect != nullptr ? -rect->size().y : 0.0f, std::move(onCompleted));
}

}  // namespace game
