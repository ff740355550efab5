/*
 * Draws a boss's HP with two fills: one jumps to the new fraction, the other is tweened after it.
 * The component is registered as the World's IBossHpBar from Awake to OnDestroy, and in between
 * Init opens the bar and UpDateInfo feeds it. tween_ holds the slow fill's tween.
 */
#include "game/match/screens/HpBarManager.h"

#include "engine/core/SceneObject.h"
#include "engine/core/ServiceRegistry.h"
#include "engine/core/World.h"
#include "engine/tween/UiTweenShortcuts.h"
#include "engine/ui/Image.h"

#include <algorithm>

namespace game {

void HpBarManager::Awake() { world().services().Set<IBossHpBar>(*this); }

void HpBarManager::OnDestroy() {
    tween_.Kill();
    // Another bar may have registered itself since, so the service is removed only while it is
    // still this one.
    if (world().services().Get<IBossHpBar>() == this) world().services().Remove<IBossHpBar>();
}

void HpBarManager::Init(float perHP) {
    curColor_ = engine::Color::Red();
    // Shown before the update, because UpDateInfo tweens the slow fill only when it is active in
    // the hierarchy.
    SetActive(true);
    UpDateInfo(perHP);
}

void HpBarManager::UpDateInfo(float curHP) {
    // A body raised to its lowest HP can hold more than its total: the bar stays within full.
    curHP = std::clamp(curHP, 0.0f, 1.0f);
    if (engine::Image* fill = imgCurHP_.Get()) fill->SetFillAmount(curHP);
    // The old tween is stopped even if none follows, or it would keep pulling the slow fill
    // towards an outdated value.
    tween_.Kill();
    engine::Image* slow = imgCurHPSlow_.Get();
    if (slow == nullptr) return;
    if (!slow->gameObject().activeInHierarchy()) {
        slow->SetFillAmount(curHP);
        return;
    }
    tween_ = engine::DOFillAmount(*slow, curHP, kSlowSeconds);
}

void HpBarManager::SetActive(bool isActive) {
    if (engine::SceneObject* root = hpBar_.Get()) root->SetActive(isActive);
}

// Changes only the stored colour; the image takes it on when FadeBar runs. Exactly 0.6 keeps the
// old colour.
void HpBarManager::ChangeColorBar(float curHP) {
    if (curHP < 0.6f) curColor_ = engine::Color::Green();
}

engine::Task HpBarManager::FadeBar() {
    engine::Ref<engine::Image> fill = imgCurHP_;
    if (engine::Image* image = fill.Get()) {
        engine::Color half = curColor_;
        half.a = 0.5f;
        image->SetColor(half);
    }
    co_await engine::Wait(0.2);
    // The image is looked up again because it may have gone during the wait.
    if (engine::Image* image = fill.Get()) image->SetColor(curColor_);
}

bool HpBarManager::Shown() const {
    const engine::SceneObject* root = hpBar_.Get();
    return root != nullptr && root->activeInHierarchy();
}

float HpBarManager::Fill() const {
    const engine::Image* fill = imgCurHP_.Get();
    return fill != nullptr ? fill->fillAmount() : 0.0f;
}

float HpBarManager::SlowFill() const {
    const engine::Image* slow = imgCurHPSlow_.Get();
    return slow != nullptr ? slow->fillAmount() : 0.0f;
}

}  // namespace game
