#include "game/match/LoadingPage.h"

#include "engine/core/SceneManager.h"
#include "engine/core/ServiceRegistry.h"
#include "engine/core/World.h"
#include "engine/task/Task.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "game/data/ManagerData.h"
#include "game/framework/Logs.h"
#include "game/framework/UiPath.h"
#include "game/framework/Yielder.h"
#include "game/match/LaunchBattle.h"
#include "game/match/ManagerGame.h"
#include "game/match/ManagerScene.h"
#include "game/services/Mediation.h"
#include "game/services/NotificationConsole.h"
#include "game/services/SFX.h"
#include "game/services/Tracking.h"

#include <algorithm>

namespace game {


void LoadingPage::Awake() {
    Frame::Awake();
    ShowProgress();
}

void LoadingPage::OnShow(FrameCallback onCompleted, bool instant) {
    Frame::OnShow(std::move(onCompleted), instant);
    ieLoadData_.Stop();
    progress_ = 0.0f;
    ShowProgress();
    ieLoadData_ = StartTask(IELoadData());
}

void LoadingPage::Update() {
    if (!ieLoadData_.IsRunning()) return;
    progress_ = std::min(1.0f, progress_ + world().time().deltaTime() / (kWaitBefore + kWaitAfter));
    ShowProgress();
}

void LoadingPage::ShowProgress() {
    if (engine::Image* fill = progressFill_.Get()) fill->SetFillAmount(progress_);
}

engine::Task LoadingPage::IELoadData() {
    co_await Yielder::Wait(kWaitBefore);
    LoadData();
    co_await Yielder::Wait(kWaitAfter);
    progress_ = 1.0f;
    ShowProgress();
    EnterGame();
}

void LoadingPage::LoadData() {
    if (SFX* sfx = SFX::Instance()) sfx->Preload();
    onServiceReady_.Invoke("SFX");
    if (ManagerData* data = ManagerData::Instance()) data->LoadData();
    onServiceReady_.Invoke("ManagerData");
    if (Mediation* mediation = Mediation::Instance()) mediation->Preload();
    onServiceReady_.Invoke("Mediation");
    if (Tracking* tracking = Tracking::Instance()) tracking->Preload();
    onServiceReady_.Invoke("Tracking");
    if (NotificationConsole* reminders = NotificationConsole::Instance()) reminders->Preload();
    onServiceReady_.Invoke("NotificationConsole");
}

bool LoadingPage::EnterAskedBattle(ManagerGame& match) {
    const LaunchBattle* asked = world().services().Get<LaunchBattle>();
    if (asked == nullptr) return false;
    ManagerData* data = ManagerData::Instance();
    if (data == nullptr || data->dataBase.LevelData().GetLevelByIndex(asked->level - 1) == nullptr) {
        Logs::LogError("[LoadingPage] --battle " + std::to_string(asked->level) + ": no such campaign level");
        return false;
    }
    const RewardsData rewards = match.RewardsLevelCampaign(asked->level, asked->mode);
    match.SetupStartGame(asked->level - 1, 0, EnumDefine::IDGameType::Normal, asked->mode, &rewards);
    if (ManagerScene* scenes = ManagerScene::Instance()) scenes->Load(IDScene::Ingame);
    else world().scenes().LoadSceneAsync(static_cast<int>(IDScene::Ingame));
    return true;
}

void LoadingPage::EnterGame() {
    ManagerGame* match = ManagerGame::Instance();
    ManagerScene* scenes = ManagerScene::Instance();
    if (match != nullptr && EnterAskedBattle(*match)) return;
    const bool tutorial = match != nullptr && match->GetIDTutorial() == IDTutorial::Ingame;
    const IDScene next = tutorial ? IDScene::Ingame : IDScene::Home;
    if (tutorial) {
        // The first battle, straight from start-up: the tutorial level with the rewards of the
        // first level in Easy; the rest of the match state keeps its fresh values.
        match->rewardsInGame = match->RewardsLevelCampaign(0, IDGameMode::Easy);
        match->levelSelected = ManagerGame::kTutorialLevel;
    }
    // Without the scene loader (its template is missing, already logged) the scene still loads.
    if (scenes != nullptr) scenes->Load(next);
    else world().scenes().LoadSceneAsync(static_cast<int>(next));
    if (tutorial) match->StartTutorial(IDTutorial::Ingame);
}

}  // namespace game
