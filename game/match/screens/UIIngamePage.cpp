#include "game/match/screens/UIIngamePage.h"

#include "engine/core/SceneObject.h"
#include "engine/task/Task.h"
#include "engine/tween/Ease.h"
#include "engine/tween/UiTweenShortcuts.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/enemies/waves/ManagerEnemies.h"
#include "game/match/ManagerGame.h"
#include "game/match/screens/BattleTexts.h"
#include "game/match/screens/PausePanel.h"
#include "game/match/screens/UIIngameManager.h"

namespace game {

UIIngamePage* UIIngamePage::Current() {
    engine::World* world = engine::World::TryCurrent();
    return world != nullptr ? world->FindObjectOfType<UIIngamePage>() : nullptr;
}

void UIIngamePage::OnInitialize(HUD* hud) {
    Frame::OnInitialize(hud);
    if (warningPanel_) warningPanel_->gameObject().SetActive(false);
    if (rectWave_) rectWave_->SetAnchoredPosition({-kReferenceWidth, rectWave_->anchoredPosition().y});
    if (btnPause_) btnPause_->AddListener(this, &UIIngamePage::ButtonPause);
    if (bossHpBar_) bossHpBar_->SetActive(false);
    if (moveTutorial_) {
        moveTutorial_->gameObject().SetActive(false);
        moveTutorial_->onPointerDown().Add(this, &UIIngamePage::ButtonMoveTutoria);
    }
    if (txtScore_) txtScore_->SetText("");
}

void UIIngamePage::SetScore(const std::string& content) {
    if (txtScore_) txtScore_->SetText(content);
}

void UIIngamePage::ButtonPause() {
    ManagerGame* match = ManagerGame::Instance();
    UIIngameManager* stack = UIIngameManager::Instance();
    if (match == nullptr || stack == nullptr) return;
    const ManagerEnemies* enemies = ManagerEnemies::Current();
    const int wave = enemies != nullptr ? enemies->CurLevelWave() : match->curLevelWave;
    const std::string line = BattleTexts::LevelLine(match->idGameType, match->levelSelected,
                                                    BattleTexts::ModeName(match->idGameMode), wave);
    if (PausePanel* pause = stack->Show<PausePanel>()) pause->SetText(line);
}

void UIIngamePage::ShowNotifyWave(std::string_view str) {
    if (txtWave_) txtWave_->SetText(std::string(str));
    if (!rectWave_) return;
    engine::RectTransform& rect = *rectWave_;
    engine::DOKill(rect);
    rect.SetAnchoredPosition({-kReferenceWidth, rect.anchoredPosition().y});
    engine::DOAnchorPosX(rect, 0.0f, kWaveIn)
        .SetEase(engine::Ease::Flash)
        .SetUpdate(true)
        .OnComplete([&rect] {
            engine::DOAnchorPosX(rect, kReferenceWidth, kWaveOut)
                .SetEase(engine::Ease::Flash)
                .SetDelay(kWaveHold)
                .SetUpdate(true);
        });
}

void UIIngamePage::ShowNotifyWarning() {
    if (!warningPanel_) return;
    warningPanel_->gameObject().SetActive(true);
    warningWait_.Stop();
    warningWait_ = StartTask(HideWarning());
}

engine::Task UIIngamePage::HideWarning() {
    co_await engine::WaitRealtime(kWarningTime);
    if (warningPanel_) warningPanel_->gameObject().SetActive(false);
}

void UIIngamePage::AppearMoveTutorial() {
    if (moveTutorial_) moveTutorial_->gameObject().SetActive(true);
}

void UIIngamePage::ButtonMoveTutoria() {
    if (ManagerGame* match = ManagerGame::Instance()) match->StartEnemy();
    if (moveTutorial_) moveTutorial_->gameObject().SetActive(false);
}

}  // namespace game
