/*
 * Drives the battle overlay: score, wave banner, boss warning, end-of-wave notice, movement hand
 * and pause button. OnInitialize puts the moving parts out of sight, and the Show methods bring
 * them in when called. While the page is enabled it listens on the event bus and passes ship
 * events to the level indicator. The template references are checked before use, so a page that
 * lacks one of the parts skips it.
 */
#include "game/match/screens/UIIngamePage.h"

#include "engine/core/SceneObject.h"
#include "engine/fx/components/SkeletonGraphic.h"
#include "engine/task/Task.h"
#include "engine/tween/Ease.h"
#include "engine/tween/UiTweenShortcuts.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/enemies/waves/ManagerEnemies.h"
#include "game/framework/events/EventDispatcher.h"
#include "game/framework/helpers/GameHelper.h"
#include "game/framework/pages/OffScreen.h"
#include "game/match/ManagerGame.h"
#include "game/match/ships/ShipBehaviorBase.h"
#include "game/match/squad/ManagerPlayer.h"
#include "game/match/screens/BattleTexts.h"
#include "game/match/screens/PausePanel.h"
#include "game/match/screens/UIIngameManager.h"

#include <random>

namespace game {

UIIngamePage* UIIngamePage::Current() {
    engine::World* world = engine::World::TryCurrent();
    return world != nullptr ? world->FindObjectOfType<UIIngamePage>() : nullptr;
}

void UIIngamePage::OnInitialize(HUD* hud) {
    Frame::OnInitialize(hud);
    if (warningPanel_) warningPanel_->Initialize();
    // Zero scale hides the notice without switching its object off; NotifyShown reads the same
    // scale back.
    if (tfNotify_) tfNotify_->SetLocalScale({0.0f, 0.0f, 1.0f});
    if (rectWave_) rectWave_->SetAnchoredPosition({-WaveBannerTravel(), rectWave_->anchoredPosition().y});
    if (btnPause_) btnPause_->AddListener(this, &UIIngamePage::ButtonPause);
    if (bossHpBar_) bossHpBar_->SetActive(false);
    if (moveTutorial_) {
        moveTutorial_->gameObject().SetActive(false);
        // Bound to the press, not the click, so the enemies start as soon as the hand is touched.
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
    // The wave manager knows the running wave; the match's own number stands in when there is no
    // manager.
    const int wave = enemies != nullptr ? enemies->CurLevelWave() : match->curLevelWave;
    const std::string line = BattleTexts::LevelLine(match->idGameType, match->levelSelected,
                                                    BattleTexts::ModeName(match->idGameMode), wave);
    if (PausePanel* pause = stack->Show<PausePanel>()) pause->SetText(line);
}

void UIIngamePage::ShowNotifyWave(std::string_view str) {
    if (txtWave_) txtWave_->SetText(std::string(str));
    if (!rectWave_) return;
    engine::RectTransform& rect = *rectWave_;
    const float travel = WaveBannerTravel();
    // A banner still moving from an earlier call is stopped first, or its tween would go on
    // pulling the rectangle away from the new start.
    engine::DOKill(rect);
    rect.SetAnchoredPosition({-travel, rect.anchoredPosition().y});
    // x runs from -travel to 0 in 1 s, rests 0.2 s, then goes on to +travel in 0.6 s: 1.8 s in
    // all. With a travel of 1080 that is -1080, 0, 1080, and the next call puts it back on the
    // left.
    engine::DOAnchorPosX(rect, 0.0f, kWaveIn)
        .SetEase(engine::Ease::Flash)
        .SetUpdate(true)
        .OnComplete([&rect, travel] {
            engine::DOAnchorPosX(rect, travel, kWaveOut)
                .SetEase(engine::Ease::Flash)
                .SetDelay(kWaveHold)
                .SetUpdate(true);
        });
}

float UIIngamePage::WaveBannerTravel() const { return ShownWidth(rectWave_.Get(), kReferenceWidth); }

void UIIngamePage::ShowNotifyWarning() {
    if (warningPanel_) warningPanel_->Show();
}

float UIIngamePage::ShowNotifyEndWave() {
    engine::SkeletonGraphic* notice = skeNotify_.Get();
    if (notice == nullptr || listNotifyEndWave_.empty()) return 0.0f;
    if (tfNotify_) tfNotify_->SetLocalScale({1.0f, 1.0f, 1.0f});
    // Both bounds are inclusive, hence size() - 1; an empty list has returned above, where this
    // would wrap to a huge index.
    std::uniform_int_distribution<std::size_t> pick(0, listNotifyEndWave_.size() - 1);
    const float length = notice->SetAnimation(listNotifyEndWave_[pick(GameHelper::Random())], false);
    // The hide timer of the notice before is stopped, or it would hide this one too early.
    notifyWait_.Stop();
    notifyWait_ = StartTask(HideNotify(length + kNotifyLinger));
    // The linger is left out: a 2 s animation returns 2, while the notice goes away after 7.
    return length;
}

bool UIIngamePage::NotifyShown() const { return tfNotify_ && tfNotify_->localScale().x > 0.0f; }

engine::Task UIIngamePage::HideNotify(float seconds) {
    co_await engine::WaitRealtime(seconds);
    notifyWait_ = {};
    if (tfNotify_) tfNotify_->SetLocalScale({0.0f, 0.0f, 1.0f});
}

void UIIngamePage::OnEnable() {
    Frame::OnEnable();
    // listening_ keeps a second enable from registering twice, and it stays false without a bus,
    // so a later enable tries again.
    if (listening_ || !EventDispatcher::Initialized()) return;
    EventDispatcher* bus = EventDispatcher::Instance();
    bus->AddListener<StructDefine::PlayerInit>(this, &UIIngamePage::OnPlayerInit);
    bus->AddListener<StructDefine::ChangeLevelAttack>(this, &UIIngamePage::OnChangeLevel);
    listening_ = true;
}

void UIIngamePage::OnDisable() {
    Frame::OnDisable();
    if (!listening_ || !EventDispatcher::Initialized()) return;
    EventDispatcher* bus = EventDispatcher::Instance();
    bus->RemoveListener<StructDefine::PlayerInit>(this, &UIIngamePage::OnPlayerInit);
    bus->RemoveListener<StructDefine::ChangeLevelAttack>(this, &UIIngamePage::OnChangeLevel);
    listening_ = false;
}

void UIIngamePage::OnPlayerInit(const StructDefine::PlayerInit&) {
    if (!shipInfo_) return;
    const ManagerPlayer* squad = ManagerPlayer::Current();
    const ShipBehaviorBase* ship = squad != nullptr ? squad->GetShip() : nullptr;
    shipInfo_->SetShow(ship != nullptr && ship->CanRevive());
}

void UIIngamePage::OnChangeLevel(const StructDefine::ChangeLevelAttack& value) {
    if (shipInfo_) shipInfo_->ChangeLevel(value);
}

void UIIngamePage::AppearMoveTutorial() {
    if (moveTutorial_) moveTutorial_->gameObject().SetActive(true);
}

void UIIngamePage::ButtonMoveTutoria() {
    if (ManagerGame* match = ManagerGame::Instance()) match->StartEnemy();
    if (moveTutorial_) moveTutorial_->gameObject().SetActive(false);
}

}  // namespace game
