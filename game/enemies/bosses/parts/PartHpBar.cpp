/*
 * Puts a part's HP fraction into the x scale of two transforms, the front one at once and the slow
 * one through a single replaceable tween.
 */
#include "game/enemies/bosses/parts/PartHpBar.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenShortcuts.h"

#include <algorithm>

namespace game {

void PartHpBar::SetSize(float scale) {
    scale = std::clamp(scale, 0.0f, 1.0f);
    if (engine::Transform* fill = bar.Get()) {
        const engine::Vec3 s = fill->localScale();
        fill->SetLocalScale({scale, s.y, s.z});
    }
    // A tween left running would keep writing the slow bar's x scale over the new value.
    tween.Kill();
    if (engine::Transform* slow = barSlow.Get()) {
        const engine::Vec3 s = slow->localScale();
        if (gameObject().activeInHierarchy()) tween = engine::DOScale(*slow, engine::Vec3{scale, s.y, s.z}, kSlowTime);
        else slow->SetLocalScale({scale, s.y, s.z});
    }
}

void PartHpBar::Show(bool show) {
    gameObject().SetActive(show);
    if (show) {
        tween.Kill();
        // Set to full before SetSize, whose tween on an active bar then runs from 1 to 1 and moves
        // nothing.
        if (engine::Transform* slow = barSlow.Get()) slow->SetLocalScale({1.0f, slow->localScale().y, 1.0f});
        SetSize(1.0f);
    }
}

float PartHpBar::Fill() const {
    const engine::Transform* fill = bar.Get();
    return fill != nullptr ? fill->localScale().x : 0.0f;
}

}  // namespace game
