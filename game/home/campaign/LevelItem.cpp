/*
 * Sets up one level button on the campaign map and passes its presses to the page. Initialize
 * works in layers: it first gives every star the unlit look and picks boss or normal artwork, then
 * applies the lock, and only for an open level reads the save and lights the stars earned.
 */
#include "game/home/campaign/LevelItem.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/items/ItemsDatastageSave.h"
#include "game/framework/widgets/ButtonBase.h"
#include "game/home/campaign/CampaignPage.h"
#include "game/home/routing/HomeServices.h"

#include <string>

namespace game {

namespace {
// The grey of a level out of reach.
constexpr engine::Color kCantPlay{0.22666667f, 0.22666667f, 0.22666667f, 1.0f};
}  // namespace

void LevelItem::Initialize(CampaignPage* page, int levelUnlock) {
    selectLevelPage_ = page;
    // A button already assigned is kept; the search through the children is only a fallback.
    if (!buttonSelect_) buttonSelect_ = gameObject().GetComponentInChildren<ButtonBase>();
    if (ButtonBase* button = buttonSelect_.Get()) {
        // Removing first keeps a repeated Initialize from leaving two listeners, which would
        // select the level twice per press.
        button->RemoveListener(this, &LevelItem::SelectLevel);
        button->AddListener(this, &LevelItem::SelectLevel);
    }
    const bool boss = IsBossLevel(Level_);
    if (boss) {
        if (engine::SceneObject* mark = Boss_.Get()) mark->SetActive(true);
        if (engine::Image* round = imgRound_.Get(); round != nullptr && !bossRound_.empty()) round->SetSprite(bossRound_);
    } else if (engine::SceneObject* mark = Boss_.Get()) {
        mark->SetActive(false);
    }
    for (auto& ref : imgStars_) {
        engine::Image* star = ref.Get();
        if (star == nullptr) continue;
        if (boss && !borderStarBoss_.empty()) star->SetSprite(borderStarBoss_);
        if (auto* rect = dynamic_cast<engine::RectTransform*>(&star->transform())) {
            const float width = boss ? 70.0f : 60.0f;
            rect->SetSizeDelta({width, width});
        }
        // Each star starts at 35 percent opacity; those earned are turned fully opaque at the end.
        star->SetColor(engine::Color{1.0f, 1.0f, 1.0f, 0.35f});
    }
    if (engine::Text* number = txtLevel_.Get()) number->SetText(std::to_string(Level_ + 1));
    // The level equal to levelUnlock is open: at 4, level 4 can be played and level 5 is locked.
    locked_ = Level_ > levelUnlock;
    if (engine::SceneObject* lock = goLock_.Get()) lock->SetActive(locked_);
    if (engine::Text* number = txtLevel_.Get()) number->gameObject().SetActive(!locked_);
    const engine::Color tint = locked_ ? kCantPlay : engine::Color::White();
    if (engine::Image* round = imgRound_.Get()) round->SetColor(tint);
    if (engine::Image* lock = imgLock_.Get()) lock->SetColor(tint);
    for (auto& dot : Dots_) {
        if (engine::Image* image = dot.Get()) image->SetColor(tint);
    }
    starsLit_ = 0;
    // A locked level stops here with its stars dim and starsLit_ at 0.
    if (locked_) return;
    ItemsDatastageSave* save = HomeServices::Save();
    if (save == nullptr) return;
    // Saved records are looked up from 1 while Level_ counts from 0, so level 0 reads record 1.
    const LevelDataSave& record = *save->levelData.GetItemData(Level_ + 1);
    starsLit_ = LitStars(record.isComplete, static_cast<int>(record.curMode), static_cast<int>(imgStars_.size()));
    for (int i = 0; i < starsLit_; ++i) {
        engine::Image* star = imgStars_[i].Get();
        if (star == nullptr) continue;
        const std::string& lit = boss ? starBoss_ : starNormal_;
        if (!lit.empty()) star->SetSprite(lit);
        star->SetColor(engine::Color::White());
    }
}

void LevelItem::SelectLevel() {
    // The page decides whether the level may open; if it no longer exists, the press does nothing.
    if (CampaignPage* page = selectLevelPage_.Get()) page->OnSelectItem(this);
}

}  // namespace game
