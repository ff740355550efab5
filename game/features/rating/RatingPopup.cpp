/*
 * Turns one star tap into a vote and the confirmation into its outcome. OnEnable unlocks the stars
 * and disables confirm; OnStarClick locks the stars, enables confirm and sets _isRatedMax if the
 * last star was hit; OnConfirmClick reads that flag to choose between the reward path and simply
 * closing.
 */
#include "game/features/rating/RatingPopup.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/data/items/ItemsDatastageSave.h"
#include "game/features/rating/RatingController.h"
#include "game/features/rating/StoreLink.h"
#include "game/framework/pages/DataConfig.h"
#include "game/home/routing/HomeServices.h"

namespace game {
namespace {

// The colour is named by a pointer to member, so it is read only once the palette is known to
// exist; without a palette the result is white.
engine::Color PaletteColor(engine::Color DataConfig::*color) {
    const DataConfig* palette = DataConfig::Instance();
    return palette != nullptr ? palette->*color : engine::Color::White();
}

}  // namespace

void RatingPopup::Start() {
    Frame::Start();
    SetAllStarEvent();
}

void RatingPopup::OnEnable() {
    Frame::OnEnable();
    SetGrayAllStar();
    _isRated = false;
    SetConfirmBtn(false, 1.0f, PaletteColor(&DataConfig::ColorLevelCantPlay));
}

void RatingPopup::SetAllStarEvent() {
    if (wired_) return;  // one click action per star, however often the popup wakes
    wired_ = true;
    for (std::size_t i = 0; i < _btnStars.size(); ++i) {
        if (ButtonAnimation* star = _btnStars[i].Get()) {
            // Captured by value below: each listener keeps its own zero-based index after the loop
            // has ended.
            const int id = static_cast<int>(i);
            star->AddListener([this, id] { OnStarClick(id); });
        }
    }
    if (ButtonAnimation* confirm = _btnConfirm.Get()) confirm->AddListener(this, &RatingPopup::OnConfirmClick);
}

void RatingPopup::SetGrayAllStar() {
    for (auto& ref : _btnStars)
        if (ButtonAnimation* star = ref.Get()) star->SetState(true);
}

void RatingPopup::SetConfirmBtn(bool interactable, float /*grayScale*/, engine::Color color) {
    ButtonAnimation* confirm = _btnConfirm.Get();
    if (confirm == nullptr) return;
    confirm->SetState(interactable);
    if (engine::Text* title = confirm->txtTitle()) title->SetColor(color);
}

void RatingPopup::OnStarClick(int id) {
    if (_isRated) return;
    _isRated = true;
    for (auto& ref : _btnStars)
        if (ButtonAnimation* star = ref.Get()) star->SetState(false);
    // The top vote is the last star, whatever the row's length: with five stars, index 4 gives 4 +
    // 1 == 5.
    if (id + 1 == static_cast<int>(_btnStars.size())) {
        if (engine::SceneObject* reward = _rewardSet.Get()) reward->SetActive(true);
        _isRatedMax = true;
    }
    SetConfirmBtn(true, 0.0f, PaletteColor(&DataConfig::DolarColor));
}

void RatingPopup::OnConfirmClick() {
    if (_isRatedMax) {
        // The app-market link of the build's app; on this platform that is its store web page.
        StoreLink::OpenStorePage();
        if (ItemsDatastageSave* save = HomeServices::Save())
            save->AddItemSoftData(EnumDefine::IDItem::Gem, kRewardGems, location, false);
        // Also records the vote in the controller, after which CheckShowByCount and
        // ShowRatingPopup return at once.
        if (RatingController* controller = RatingController::Instance()) controller->SetRatedMax();
    }
    Hide();
}

}  // namespace game
