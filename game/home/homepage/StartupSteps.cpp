/*
 * Start-up steps that each put one page before the player and report back when it is gone. A step
 * asks whether the home page is on top, then whether its data has anything to show, and passes the
 * page to ShowAndWait. From there the completion callback either runs at once or is kept in
 * onCompleted_ until the page's hidden event.
 */
#include "game/home/homepage/StartupSteps.h"

#include "game/framework/pages/HUDPopup.h"

#include "game/data/saves/DataClock.h"
#include "game/data/saves/ManagerData.h"
#include "game/framework/pages/Frame.h"
#include "game/home/homepage/HomePage.h"
#include "game/home/routing/UIHomeManager.h"
#include "game/match/ManagerGame.h"
#include "game/match/FeatureLinks.h"

#include <memory>

namespace game {

bool PopupStep::HomeOnTop() const {
    UIHomeManager* home = UIHomeManager::Current();
    return home != nullptr && home->GetFrameActiveOnTopIgnored<HomePage>() != nullptr;
}

// A null frame completes at once, so callers can pass on a failed page lookup and the queue still
// moves. With no stack given, the current UIHomeManager shows the frame.
void PopupStep::ShowAndWait(Frame* frame, Completed onCompleted, HUD* stack) {
    if (frame == nullptr) {
        if (onCompleted) onCompleted();
        return;
    }
    onCompleted_ = std::move(onCompleted);
    // A page's first show initialises it, which raises its "hidden" event before it shows:
    // only the hide after this show completes the step.
    if (stack != nullptr) stack->Show(frame);
    else if (UIHomeManager* home = UIHomeManager::Current()) home->Show(frame);
    if (!frame->Showed()) {
        OnHidden(frame);  // the stack did not show it: nothing to wait for
        return;
    }
    // The token is shared because the listener needs it to remove itself, yet its value exists
    // only after Add returns. Removing it ties the step to one hide; later hides of the same page
    // don't reach it.
    auto token = std::make_shared<ListenerToken>();
    *token = frame->OnHidden().Add([this, token](Frame* hidden) {
        hidden->OnHidden().Remove(*token);
        OnHidden(hidden);
    });
}

void PopupStep::OnHidden(Frame* frame) {
    (void)frame;
    // The callback is moved to a local first, so it no longer depends on the member while it runs.
    if (auto done = std::move(onCompleted_)) done();
}

void CheckDailyRewardAction::Execute(std::any user, Completed onCompleted) {
    (void)user;
    if (!HomeOnTop()) {
        if (onCompleted) onCompleted();
        return;
    }
    ManagerData* data = ManagerData::Instance();
    int day = 0;
    const bool waiting = data != nullptr && data->dailyRewardInfor.HasRewards(day, DataClock::Now());
    const ManagerGame* match = ManagerGame::Instance();
    // Without a ManagerGame the tutorial counts as unfinished, so a waiting reward holds the
    // queue.
    const bool finished = match != nullptr && match->GetIDTutorial() == EnumDefine::IDTutorial::TutorialFinish;
    if (!waiting) {
        if (onCompleted) onCompleted();
    } else if (finished) {
        UIHomeManager* home = UIHomeManager::Current();
        ShowAndWait(home != nullptr ? FeatureLinks::Page(*home, FeaturePage::DailyReward) : nullptr, std::move(onCompleted));
    } else {
        // A reward waits while a tutorial step is due: the queue holds for this run.
        onCompleted_ = std::move(onCompleted);
    }
}

void CheckSalePackAction::Execute(std::any user, Completed onCompleted) {
    (void)user;
    if (!HomeOnTop()) {
        if (onCompleted) onCompleted();
        return;
    }
    const ManagerData* data = ManagerData::Instance();
    if (data == nullptr || !data->localShopDataSave.HasPackToShow(DataClock::Now())) {
        if (onCompleted) onCompleted();
        return;
    }
    HUDPopup* popups = HUDPopup::Instance();
    ShowAndWait(popups != nullptr ? FeatureLinks::Page(*popups, FeaturePage::LocalShopPack) : nullptr, std::move(onCompleted), popups);
}

std::shared_ptr<GameAction> MakeStartupStep(std::string_view name) {
    if (name == "CheckDailyRewardAction") return std::make_shared<CheckDailyRewardAction>();
    if (name == "CheckSalePackAction") return std::make_shared<CheckSalePackAction>();
    return nullptr;
}

}  // namespace game
