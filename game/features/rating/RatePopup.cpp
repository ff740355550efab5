/*
 * Runs a star rating prompt in which the stars hold no selection of their own. A star passes its
 * index to the popup through the callbacks given in Init, and the popup keeps it in idSelect_ and
 * redraws the row. The click action carries no index, so OnClick depends on a press having set
 * idSelect_ beforehand.
 */
#include "game/features/rating/RatePopup.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "game/data/saves/PlayerInfo.h"
#include "game/features/rating/StoreLink.h"
#include "game/home/routing/HomeServices.h"

#include <string>

namespace game {

// ---------------------------------------------------------------- ButtonRate

void ButtonRate::Init(int id, std::function<void(int)> actionMouseOver, std::function<void()> actionClick) {
    id_ = id;
    actionMouseOver_ = std::move(actionMouseOver);
    // Drops the listener from the previous showing; otherwise one tap would run OnClick once per
    // time the popup was opened.
    if (click_) RemoveListener(*click_);
    click_.reset();
    if (actionClick) click_ = AddListener(std::move(actionClick));
}

void ButtonRate::SetActiveIcon(bool active) {
    if (engine::Image* icon = imgIcon()) icon->gameObject().SetActive(active);
}

void ButtonRate::OnPointerEnter() {
    if (actionMouseOver_) actionMouseOver_(id_);
}

void ButtonRate::OnPointerExit() {
    if (actionMouseOver_) actionMouseOver_(-1);
}

void ButtonRate::OnPointerDown(engine::PointerEventData& event) {
    ButtonBase::OnPointerDown(event);
    if (IsInteractable()) OnPointerEnter();
}

void ButtonRate::OnPointerUp(engine::PointerEventData& event) {
    ButtonBase::OnPointerUp(event);
    // Released over something else: no click follows, the finger has left the star.
    const engine::SceneObject* over = event.hovered.Get();
    // A release on the star or one of its children keeps the selection, because OnPointerClick
    // still needs it.
    if (over != nullptr && !over->transform().IsChildOf(transform())) OnPointerExit();
}

void ButtonRate::OnPointerClick(engine::PointerEventData& event) {
    ButtonBase::OnPointerClick(event);
    // Must stay after the base call: exiting sets idSelect_ to -1, and a click action run later
    // would miss the store star.
    OnPointerExit();
}

// ---------------------------------------------------------------- RatePopup

void RatePopup::OnInitialize(HUD* hud) {
    Frame::OnInitialize(hud);
    if (ButtonBase* later = txtMaybeLate_.Get()) later->AddListener(this, &RatePopup::ButtonClose);
}

void RatePopup::OnShow(FrameCallback onCompleted, bool instant) {
    Frame::OnShow(std::move(onCompleted), instant);
    idSelect_ = -1;
    for (std::size_t i = 0; i < lstBtnStart_.size(); ++i) {
        ButtonRate* star = lstBtnStart_[i].Get();
        if (star == nullptr) continue;
        star->Init(static_cast<int>(i), [this](int id) { OnOverMouse(id); }, [this] { OnClick(); });
        star->SetActiveIcon(false);
    }
    if (ButtonBase* later = txtMaybeLate_.Get()) later->gameObject().SetActive(false);
}

Frame* RatePopup::OnBack() {
    ButtonClose();
    return this;
}

void RatePopup::OnOverMouse(int id) {
    idSelect_ = id;
    // With id 2, stars 0, 1 and 2 light up and the rest go dark; -1 darkens the whole row.
    for (std::size_t i = 0; i < lstBtnStart_.size(); ++i)
        if (ButtonRate* star = lstBtnStart_[i].Get()) star->SetActiveIcon(static_cast<int>(i) <= id);
}

void RatePopup::OnClick() {
    if (idSelect_ == kStoreStar) StoreLink::OpenStorePage();
    if (PlayerInfo* player = HomeServices::Player()) player->SetVoteRate(true);
    HomeServices::Notify(std::string(kThanks));
    ButtonClose();
}

void RatePopup::ButtonClose() {
    HomeServices::Click();
    Hide();
}

}  // namespace game
