/*
 * Flashes a set of slices across the screen. Play shows each slice at a sideways shift and slides
 * it to x = 0, while a delayed call of the same length hides them all and clears playing_. Awake
 * hides them at the start, so they show only through Play.
 */
#include "game/home/dialogs/Glitch.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/UiTweenShortcuts.h"
#include "engine/ui/RectTransform.h"

namespace game {

Glitch* Glitch::Find() {
    engine::World* world = engine::World::TryCurrent();
    return world != nullptr ? world->FindObjectOfType<Glitch>(true) : nullptr;
}

void Glitch::Awake() {
    for (auto& ref : slices_) {
        if (engine::RectTransform* slice = ref.Get()) slice->gameObject().SetActive(false);
    }
}

void Glitch::Play() {
    playing_ = true;
    for (std::size_t i = 0; i < slices_.size(); ++i) {
        engine::RectTransform* slice = slices_[i].Get();
        if (slice == nullptr) continue;
        // A slide still running from an earlier Play would pull at the same x position as the new
        // one.
        engine::DOKill(*slice);
        slice->gameObject().SetActive(true);
        // Slices without an authored offset take alternate sides: slice 0 starts at 60, slice 1 at
        // -60.
        const float shift = i < offsets_.size() ? offsets_[i] : (i % 2 == 0 ? 60.0f : -60.0f);
        slice->SetAnchoredPosition({shift, slice->anchoredPosition().y});
        engine::DOAnchorPosX(*slice, 0.0f, kDuration).SetUpdate(true);
    }
    engine::TweenManager* tweens = engine::TweenSystem::Of(world());
    if (tweens == nullptr) return;
    tweens->DelayedCall(
        kDuration,
        [self = engine::Ref<Glitch>(*this)] {
            Glitch* glitch = self.Get();
            if (glitch == nullptr) return;
            glitch->playing_ = false;
            for (auto& ref : glitch->slices_) {
                if (engine::RectTransform* slice = ref.Get()) slice->gameObject().SetActive(false);
            }
        },
        true);
}

}  // namespace game
