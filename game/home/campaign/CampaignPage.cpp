/*
 * Runs the campaign map, from showing the player's place on it to opening a chosen level.
 * OnInitialize prepares the level buttons, which report presses back to OnSelectItem; OnShow then
 * moves the ring to the current level and scrolls there. OnSelectItem either reports a locked
 * level or records the choice in the match and opens the pre-battle page. The scroll and the
 * ring's spin are kept as tween handles, so that a new request or the page's removal can stop
 * them. CreateDot is separate from this flow and rebuilds the path between the buttons.
 */
#include "game/home/campaign/CampaignPage.h"
#include "game/home/TutorialPulse.h"


#include "engine/core/SceneObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/data/items/ItemsDatastageSave.h"
#include "game/data/saves/PlayerInfo.h"
#include "game/framework/widgets/ButtonBase.h"
#include "game/framework/helpers/GameHelper.h"
#include "game/framework/widgets/HowToPlay.h"
#include "game/home/campaign/LevelItem.h"
#include "game/home/homepage/HomePage.h"
#include "game/home/prebattle/PrebatlePage.h"
#include "game/home/routing/BackStack.h"
#include "game/home/routing/BotPage.h"
#include "game/home/routing/HomeServices.h"
#include "game/home/routing/TopPage.h"
#include "game/home/routing/UIHomeManager.h"
#include "game/match/ManagerGame.h"
#include "game/match/FeatureLinks.h"

#include "engine/core/TemplateLibrary.h"
#include "engine/core/World.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <string>

namespace game {

using IDTutorial = EnumDefine::IDTutorial;

namespace {
constexpr float kMapPixelsPerUnit = 100.0f;
}  // namespace

namespace {
int LevelUnlock() {
    const PlayerInfo* player = HomeServices::Player();
    return player != nullptr ? player->levelUnlock : 0;
}
}  // namespace

// Empty references stay in the result as null, so an index here matches the one in Levels_;
// callers must check each pointer.
std::vector<LevelItem*> CampaignPage::Levels() const {
    std::vector<LevelItem*> levels;
    for (const auto& ref : Levels_) levels.push_back(ref.Get());
    return levels;
}

LevelItem* CampaignPage::CurrentLevelItem() const {
    if (Levels_.empty()) return nullptr;
    // With ten buttons, a levelUnlock of 10 gives index 9, so a player past the last level still
    // has a current button. The empty list is handled above because std::clamp needs a lower bound
    // no greater than the upper one.
    const int index = std::clamp(LevelUnlock(), 0, static_cast<int>(Levels_.size()) - 1);
    return Levels_[index].Get();
}

bool CampaignPage::Scrollable() const {
    const engine::ScrollRect* scroll = scrollRect_.Get();
    return scroll != nullptr && scroll->vertical();
}

void CampaignPage::OnInitialize(HUD* hud) {
    Frame::OnInitialize(hud);
    if (engine::RectTransform* map = selectRect_.Get()) {
        // 20 degrees back about x: in the orthographic view the map's height shrinks by cos 20.
        const engine::Vec3 scale = map->localScale();
        // Multiplies the present height by about 0.94, so running it twice on the same map would
        // flatten it twice.
        map->SetLocalScale({scale.x, scale.y * std::cos(kMapTilt * GameHelper::kDeg2Rad), scale.z});
    }
    const int reached = LevelUnlock();
    for (auto& ref : Levels_) {
        if (LevelItem* item = ref.Get()) item->Initialize(this, reached);
    }
    if (ButtonBase* pass = btnBattlePass_.Get()) pass->AddListener(this, &CampaignPage::ButtonBattlePass);
}

void CampaignPage::OnRemove() {
    Frame::OnRemove();
    tweenScroll_.Kill();
    // The spin loops without end, so it has to be stopped explicitly.
    ringSpin_.Kill();
}

void CampaignPage::OnShow(FrameCallback onCompleted, bool instant) {
    Frame::OnShow(std::move(onCompleted), instant);
    HomeServices::ShowBars();
    HomeServices::PushBack(BackCallback::Of(this, &CampaignPage::ButtonBack));
    if (engine::Text* stars = txtStarAmount_.Get()) {
        const ItemsDatastageSave* save = HomeServices::Save();
        stars->SetText(std::to_string(save != nullptr ? HomeServices::StarCollected(*save) : 0));
    }
    LevelItem* current = CurrentLevelItem();
    if (current != nullptr) {
        SelectLevelSign(current);
        FocustScrollAt(dynamic_cast<engine::RectTransform*>(&current->transform()));
    }
    // Locks the scroll and starts the pulse for the tutorial; OnSelectItem undoes both once a
    // reached level is chosen.
    if (HomeServices::EquipTutorialDue()) {
        if (engine::ScrollRect* scroll = scrollRect_.Get()) scroll->SetVertical(false);
        AppearCurrentLevel();
    }
}

void CampaignPage::OnHide(FrameCallback onCompleted, bool instant) {
    Frame::OnHide(std::move(onCompleted), instant);
    tweenScroll_.Kill();
    HomeServices::DropBack(BackCallback::Of(this, &CampaignPage::ButtonBack));
}

void CampaignPage::SelectLevelSign(LevelItem* levelItem) {
    engine::RectTransform* ring = imgSelect_.Get();
    if (ring == nullptr || levelItem == nullptr) return;
    // The scale tween and the spin are stopped first, or those of the previous selection would go
    // on changing the ring after the reset below.
    engine::DOKill(*ring);
    ringSpin_.Kill();
    // As a child of the button, the ring moves with it when the map scrolls. The position,
    // rotation and scale are then reset so that nothing carries over from the previous button.
    ring->SetParent(&levelItem->transform(), false);
    ring->SetLocalPosition({0.0f, 0.0f, 0.0f});
    ring->SetLocalRotation(0.0f);
    ring->SetLocalScale({3.0f, 3.0f, 3.0f});
    ring->SetAnchoredPosition({0.0f, 0.0f});
    // Shrinks the ring from the scale of 3 set above to 1 within half a second, drawing the eye to
    // the level.
    engine::DOScale(*ring, 1.0f, 0.5f).SetUpdate(true);
    // Each one-second loop adds 180 degrees to where the last one ended, so the ring goes 0, 180,
    // 360 and on without jumping back. The linear ease keeps the speed even across the loops.
    ringSpin_ = engine::DOLocalRotate(*ring, 180.0f, 1.0f, engine::RotateMode::Exact)
                    .SetRelative(true)
                    .SetEase(engine::Ease::Linear)
                    .SetLoops(-1, engine::LoopType::Incremental)
                    .SetUpdate(true);
    // Placed first among the button's children, so that where siblings are drawn in order the ring
    // lies behind the rest.
    ring->SetAsFirstSibling();
}

// Runs in two phases, a 0.3 second wait and then a half-second scroll. tweenScroll_ holds
// whichever is active, so a single Kill cancels either one, and a new call replaces a scroll still
// pending.
void CampaignPage::FocustScrollAt(engine::RectTransform* rect) {
    tweenScroll_.Kill();
    engine::TweenManager* tweens = engine::TweenSystem::Of(world());
    if (tweens == nullptr || rect == nullptr) return;
    tweenScroll_ = tweens->DelayedCall(
        0.3f,
        [self = engine::Ref<CampaignPage>(*this), target = engine::Ref<engine::RectTransform>(*rect)] {
            // The page, the button or the scroll view may be gone when the wait ends, so the
            // callback holds references and checks them instead of keeping raw pointers.
            CampaignPage* page = self.Get();
            engine::RectTransform* at = target.Get();
            engine::ScrollRect* scroll = page != nullptr ? page->scrollRect_.Get() : nullptr;
            if (scroll == nullptr || at == nullptr) return;
            // Both ends are measured after the wait and not at the call, so the scroll starts from
            // where the view is by then.
            const float end = GameHelper::GetVerticalNormalizedPositionAt(*scroll, *at);
            const float start = scroll->verticalNormalizedPosition();
            engine::TweenManager* manager = engine::TweenSystem::Of(page->world());
            if (manager == nullptr) return;
            engine::Ref<engine::ScrollRect> view(*scroll);
            page->tweenScroll_ = manager->To(
                [start] { return start; },
                [view](float v) {
                    if (engine::ScrollRect* s = view.Get()) s->SetVerticalNormalizedPosition(v);
                },
                end, 0.5f).SetUpdate(true);
        },
        true);
}

void CampaignPage::AppearCurrentLevel() {
    TutorialPulse::Start(CurrentLevelItem(), 1, 1.2f, false);
}

void CampaignPage::DisappearCurrentLevel() {
    TutorialPulse::Stop(CurrentLevelItem());
}

void CampaignPage::OnSelectItem(LevelItem* levelItem) {
    if (levelItem == nullptr) return;
    HomeServices::Click();
    const int level = levelItem->Level();
    // Levels count from 0 and the one equal to levelUnlock is open: at 4, levels 0 to 4 can be
    // played, and a tap on 5 reports "Level 6 Locking".
    if (LevelUnlock() < level) {
        HomeServices::Notify(fmt::format("Level {} Locking", level + 1));
        return;
    }
    Hide();
    SelectLevelSign(levelItem);
    // The level and game type are stored before the pre-battle page opens, so they are already in
    // place when it does.
    if (ManagerGame* match = ManagerGame::Instance()) {
        match->levelSelected = level;
        match->idGameType = EnumDefine::IDGameType::Normal;
    }
    if (UIHomeManager* home = UIHomeManager::Current()) {
        if (PrebatlePage* prebattle = home->Show<PrebatlePage>()) prebattle->ShowLevel(level);
    }
    if (HomeServices::EquipTutorialDue()) {
        if (engine::ScrollRect* scroll = scrollRect_.Get()) scroll->SetVertical(true);
        // Stops the pulse on the current level, where OnShow started it, even if the player tapped
        // an earlier one.
        DisappearCurrentLevel();
    }
}

// Hands the first button with this number to the other overload, so the lock check applies here
// too. A number without a button does nothing.
void CampaignPage::OnSelectItem(int level) {
    for (auto& ref : Levels_) {
        LevelItem* item = ref.Get();
        if (item != nullptr && item->Level() == level) {
            OnSelectItem(item);
            return;
        }
    }
}

void CampaignPage::ButtonBack() {
    HomeServices::Click();
    Hide();
    if (UIHomeManager* home = UIHomeManager::Current()) home->Show<HomePage>();
}

void CampaignPage::ButtonBattlePass() {
    HomeServices::Click();
    if (UIHomeManager* home = UIHomeManager::Current()) home->Show(FeatureLinks::Page(*home, FeaturePage::BattlePass), {}, true);
}

void CampaignPage::CreateDot() {
    engine::Transform* dots = contentDot_.Get();
    if (dots == nullptr) return;
    // Old dots go first, so running this again does not pile new ones on top.
    GameHelper::DeleteImmediateAllChilds(*dots);
    // Written as i + 1 < size because size() - 1 would wrap around to a huge value for an empty
    // list. A missing button leaves out the stretches on both sides of it.
    for (std::size_t i = 0; i + 1 < Levels_.size(); ++i) {
        const LevelItem* from = Levels_[i].Get();
        const LevelItem* to = Levels_[i + 1].Get();
        if (from != nullptr && to != nullptr) ActionCreateDot(from->transform().position(), to->transform().position());
    }
}

void CampaignPage::ActionCreateDot(engine::Vec3 origin, engine::Vec3 target) {
    engine::Transform* dots = contentDot_.Get();
    if (dots == nullptr || goDot_.empty()) return;
    const auto distance = [](engine::Vec3 a, engine::Vec3 b) {
        return std::hypot(b.x - a.x, b.y - a.y, b.z - a.z);
    };
    // The map's unit is 100 reference pixels, as for every picture of the game.
    const float spacing = kDotStep * kMapPixelsPerUnit;
    // The spacing comes to 50 map units. Returning when the length is no greater also keeps the
    // division below away from zero.
    const float length = distance(origin, target);
    if (length <= spacing) return;
    const engine::Vec3 step{(target.x - origin.x) / length * spacing, (target.y - origin.y) / length * spacing,
                            (target.z - origin.z) / length * spacing};
    // For a target 220 units away, dots land at 0, 50, 100 and 150; at 200 only 20 remain and the
    // loop ends. The first dot sits on the origin itself, and a step is taken only while more than
    // one spacing is left, so it cannot overshoot.
    while (distance(origin, target) > spacing) {
        world().templates().Instantiate(goDot_, &dots->gameObject(), origin);
        origin = {origin.x + step.x, origin.y + step.y, origin.z + step.z};
    }
}

}  // namespace game
