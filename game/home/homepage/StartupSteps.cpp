#include "game/home/homepage/StartupSteps.h"

#include "game/features/daily/DailyRewardPage.h"
#include "game/features/shop/LocalShopPackPopup.h"
#include "game/framework/pages/HUDPopup.h"

#include "game/data/saves/DataClock.h"
#include "game/data/saves/ManagerData.h"
#include "game/framework/pages/Frame.h"
#include "game/home/homepage/HomePage.h"
#include "game/home/routing/UIHomeManager.h"
#include "game/match/ManagerGame.h"

#include <memory>

namespace game {

bool PopupStep::HomeOnTop() const {
    UIHomeManager* home = UIHomeManager::Current();
    return home != nullptr && home->GetFrameActiveOnTopIgnored<HomePage>() != nullptr;
}

void PopupStep::ShowAndWait(Frame* frame, Completed onCompleted, HUD* stack) {
    if (frame == nullptr) {
        if (onCompleted) onCompleted();
        return;
    }
    onCompleted_ = std::move(onCompleted);
    auto token = std::make_shared<ListenerToken>();
    *token = frame->OnHidden().Add([this, token](Frame* hidden) {
        hidden->OnHidden().Remove(*token);
        OnHidden(hidden);
    });
    if (stack != nullptr) stack->Show(frame);
    else if (UIHomeManager* home = UIHomeManager::Current()) home->Show(frame);
}

void PopupStep::OnHidden(Frame* frame) {
    (void)frame;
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
    const bool finished = match != nullptr && match->GetIDTutorial() == EnumDefine::IDTutorial::TutorialFinish;
    if (!waiting) {
        if (onCompleted) onCompleted();
    } else if (finished) {
        UIHomeManager* home = UIHomeManager::Current();
        ShowAndWait(home != nullptr ? home->GetFrame<DailyRewardPage>() : nullptr, std::move(onCompleted));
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
    ShowAndWait(popups != nullptr ? popups->GetFrame<LocalShopPackPopup>() : nullptr, std::move(onCompleted), popups);
}

std::shared_ptr<GameAction> MakeStartupStep(std::string_view name) {
    if (name == "CheckDailyRewardAction") return std::make_shared<CheckDailyRewardAction>();
    if (name == "CheckSalePackAction") return std::make_shared<CheckSalePackAction>();
    return nullptr;
}

}  // namespace game
