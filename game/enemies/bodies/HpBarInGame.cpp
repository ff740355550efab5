/*
 * Shows an HP fraction on two layers: one transform takes it at once, the other tweens towards it,
 * with tween_ holding the one catch-up under way.
 */
#include "game/enemies/bodies/HpBarInGame.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/TweenShortcuts.h"

#include <algorithm>

namespace game {

void HpBarInGame::SetSize(float scale) {
    scale = std::clamp(scale, 0.0f, 1.0f);
    if (engine::Transform* fast = bar_.Get()) {
        const engine::Vec3 s = fast->localScale();
        fast->SetLocalScale({scale, 1.0f, s.z});
    }
    // Each call restarts the catch-up from where the slow bar stands: at 0.9 on its way to 0.8, a
    // hit down to 0.5 sends it from 0.9 to 0.5 over the full time.
    tween_.Kill();
    engine::Transform* slow = barSlow_.Get();
    if (slow == nullptr) return;
    const engine::Vec3 s = slow->localScale();
    // A tween on a hidden bar would die at once: the slow bar jumps there instead.
    if (!slow->gameObject().activeInHierarchy()) {
        slow->SetLocalScale({scale, s.y, s.z});
        return;
    }
    tween_ = engine::DOScale(*slow, engine::Vec3{scale, s.y, s.z}, kSlowSeconds);
}

float HpBarInGame::Size() const {
    const engine::Transform* fast = bar_.Get();
    return fast != nullptr ? fast->localScale().x : 1.0f;
}

float HpBarInGame::SlowSize() const {
    const engine::Transform* slow = barSlow_.Get();
    return slow != nullptr ? slow->localScale().x : 1.0f;
}

}  // namespace game
