/*
 * Runs the top bar: it slides the whole bar in and out, and within it swaps the profile for the
 * back button. Pages push and remove back handlers on one stack, and a press runs the newest
 * handler. The profile returns when a press empties the stack or a caller asks for it. Set-up
 * starts from an empty stack with the profile in place, then shows the bar.
 */
#include "game/home/routing/TopPage.h"
#include "game/home/TutorialPulse.h"

#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/UiTweenShortcuts.h"
#include "engine/ui/RectTransform.h"
#include "game/data/saves/GameConfig.h"
#include "game/data/core/StructDefine.h"
#include "game/framework/widgets/ButtonBase.h"
#include "game/framework/helpers/GameHelper.h"
#include "game/framework/widgets/HowToPlay.h"
#include "game/home/routing/CurrencyPanel.h"
#include "game/home/routing/HomeServices.h"
#include "game/home/routing/UIHomeManager.h"

namespace game {

TopPage* TopPage::Find() {
    UIHomeManager* home = UIHomeManager::Current();
    return home != nullptr ? home->GetFrame<TopPage>() : nullptr;
}

void TopPage::OnInitialize(HUD* hud) {
    Frame::OnInitialize(hud);
    if (CurrencyPanel* currencies = currencyPanel_.Get()) currencies->Initialize();
    if (RegenEnergy* regen = regenEnergy_.Get()) regen->Initialize();
    gameObject().SetActive(true);
    callsback_.Clear();
    if (ButtonBase* back = btnBack_.Get()) back->AddListener(this, &TopPage::ButtonBack);
    ChangeProfileToBack(false, std::nullopt);
    Show();
}

void TopPage::OnRemove() {
    Frame::OnRemove();
    if (auto* rect = dynamic_cast<engine::RectTransform*>(&transform())) engine::DOKill(*rect);
    if (CurrencyPanel* currencies = currencyPanel_.Get()) currencies->OnRemove();
    if (RegenEnergy* regen = regenEnergy_.Get()) regen->OnRemove();
}

void TopPage::ChangeProfileToBack(bool value, std::optional<BackCallback> callback) {
    engine::RectTransform* profile = rectProfile_.Get();
    engine::RectTransform* back = rectButtonBack_.Get();
    // Both rectangles drop their running slides first, so a fast change of page can't leave an old
    // slide working against the new one.
    if (profile != nullptr) engine::DOKill(*profile);
    if (back != nullptr) engine::DOKill(*back);
    if (value) {
        if (callback) callsback_.Push(*callback);
    } else if (callback) {
        // The flag alone decides the slide: false brings the profile back even if other handlers
        // are still on the stack.
        callsback_.Remove(*callback);
    }
    const float time = GameConfig::timeShowHide;
    if (profile != nullptr) {
        const engine::Vec2 at = profile->anchoredPosition();
        // A profile 120 high goes to y 120 when the back button is wanted and to y 0 when it
        // isn't.
        engine::DOAnchorPos(*profile, {at.x, value ? profile->size().y : 0.0f}, time).SetUpdate(true);
    }
    if (back != nullptr) {
        const engine::Vec2 at = back->anchoredPosition();
        // A back button 100 wide moves to x 50 when wanted and to x -50 when not.
        const float half = back->size().x * 0.5f;
        engine::DOAnchorPos(*back, {value ? half : -half, at.y}, time).SetUpdate(true);
    }
}

void TopPage::ButtonBack() {
    // This is a copy, so the handler stays valid to call and to remove even if it changes the
    // stack while it runs.
    std::optional<BackCallback> top = callsback_.Top();
    if (!top) return;
    (*top)();
    callsback_.Remove(*top);
    if (callsback_.Empty()) ChangeProfileToBack(false, std::nullopt);
    if (isTutorial_) DisappearTutorialButtonBack();
}

Frame* TopPage::OnBack() {
    ButtonBack();
    // The bar reports itself as the frame on show whether or not a handler ran.
    return this;
}

void TopPage::AppearTutorialButtonBack() {
    // The flag lets the next press that runs a handler end the pulse.
    isTutorial_ = true;
    TutorialPulse::Start(btnBack_.Get(), 1, 1.5f);
}

void TopPage::DisappearTutorialButtonBack() {
    isTutorial_ = false;
    TutorialPulse::Stop(btnBack_.Get());
}

void TopPage::OnShow(FrameCallback onCompleted, bool instant) {
    // The bar stays active: only its slide runs (the base show would draw it on top again).
    (void)instant;
    HomeServices::SlideBar(*this, 0.0f, std::move(onCompleted));
    if (RegenEnergy* regen = regenEnergy_.Get()) regen->Show();
}

void TopPage::OnHide(FrameCallback onCompleted, bool instant) {
    (void)instant;
    auto* rect = dynamic_cast<engine::RectTransform*>(&transform());
    // Hidden means moved up by the bar's own height; OnShow brings it back to y 0.
    HomeServices::SlideBar(*this, rect != nullptr ? rect->size().y : 0.0f, std::move(onCompleted));
    if (RegenEnergy* regen = regenEnergy_.Get()) regen->Hide();
}

}  // namespace game
