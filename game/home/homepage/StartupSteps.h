#pragma once
// The two steps of the home page's start-up queue. Each completes at once when the home page
// is not the top page (ignoring the bars) or when it has nothing to show.
//
// - CheckDailyRewardAction: with a daily reward waiting and the tutorial finished it shows the
//   daily reward page and completes when that page hides; with a reward waiting while a
//   tutorial step is due it never completes, so nothing after it runs in this run.
// - CheckSalePackAction: with a sale pack on sale it shows the pack popup (on the popup stack)
//   and completes when the popup hides.
#include "game/framework/helpers/GameAction.h"

#include <memory>
#include <string_view>

namespace game {

class Frame;
class HUD;

// The step that waits for a page to hide, shared by both steps.
class PopupStep : public GameAction {
protected:
    // Completes at once unless the home page is on top; then `check` decides.
    bool HomeOnTop() const;
    // Shows the frame on the stack (the home stack when none is given), completing when it
    // hides; completes at once without a frame.
    void ShowAndWait(Frame* frame, Completed onCompleted, HUD* stack = nullptr);
    void OnHidden(Frame* frame);
    Completed onCompleted_;
};

class CheckDailyRewardAction : public PopupStep {
public:
    void Execute(std::any user, Completed onCompleted) override;
};

class CheckSalePackAction : public PopupStep {
public:
    void Execute(std::any user, Completed onCompleted) override;
};

// Makes a step by its authored name ("CheckDailyRewardAction", "CheckSalePackAction"), or
// nullptr for an unknown name.
std::shared_ptr<GameAction> MakeStartupStep(std::string_view name);

}  // namespace game
