#pragma once
// The home scene's top bar: the currency counters and a back button driven by a stack of
// handlers. A page that wants the back button pushes its handler when it shows and takes it
// off when it hides:
//
//     top->ChangeProfileToBack(true, BackCallback::Of(this, &CampaignPage::ButtonBack));
//     top->RemoveListerButtonBack(BackCallback::Of(this, &CampaignPage::ButtonBack));
//
// With a handler pushed the profile slides up out of view and the back button slides in from
// the left; with the stack's last handler gone they slide back. The bar stays open on the home
// stack (the lookup of the top page skips it); its show and hide only slide it.
//
// The energy counter carries the countdown to the next energy point (regenEnergy); it runs
// while the bar shows.
//
// Template fields: those of Frame, rectButtonBack, rectProfile (rectangles), btnBack (button),
// regenEnergy (the energy countdown), currencyPanel (the counters).
#include "engine/core/FieldList.h"
#include "engine/core/Ref.h"
#include "game/framework/widgets/ButtonBase.h"
#include "game/framework/pages/Frame.h"
#include "game/home/routing/CurrencyPanel.h"
#include "game/home/routing/BackStack.h"
#include "game/data/views/RegenEnergy.h"
#include "engine/ui/UiForward.h"

#include <optional>

namespace game {

class TopPage : public Frame {
public:
    // The home stack's top bar, or nullptr outside the home scene.
    static TopPage* Find();

    void ChangeProfileToBack(bool value, std::optional<BackCallback> callback);
    void AddListerButtonBack(BackCallback callback) { callsback_.Push(std::move(callback)); }
    void RemoveListerButtonBack(const BackCallback& callback) { callsback_.Remove(callback); }
    void RemoveAllListerButtonBack() { callsback_.Clear(); }
    void ButtonBack();
    void AppearTutorialButtonBack();
    void DisappearTutorialButtonBack();

    const BackStack& callsback() const { return callsback_; }
    RegenEnergy* regenEnergy() const { return regenEnergy_.Get(); }
    bool IsIgnoredOnTop() const override { return true; }
    // The top bar takes the back key while a handler is pushed.
    Frame* OnBack() override;

    ZX_COMPONENT_FIELDS(Frame, rectButtonBack_, rectProfile_, btnBack_, regenEnergy_, currencyPanel_)

    ZX_FRAME_LIFECYCLE()

private:

    bool isTutorial_ = false;
    BackStack callsback_;
    engine::Ref<engine::RectTransform> rectButtonBack_;
    engine::Ref<engine::RectTransform> rectProfile_;
    engine::Ref<ButtonBase> btnBack_;
    engine::Ref<RegenEnergy> regenEnergy_;
    engine::Ref<CurrencyPanel> currencyPanel_;
};

}  // namespace game
