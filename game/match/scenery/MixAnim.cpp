/*
 * Plays a skeleton's animations on separate tracks, with key presses starting them over the base
 * loop set at Start.
 */
#include "game/match/scenery/MixAnim.h"

#include "engine/core/SceneObject.h"
#include "engine/core/ServiceRegistry.h"
#include "engine/core/World.h"
#include "engine/fx/AnimationState.h"
#include "engine/input/Input.h"

#include <SDL2/SDL_scancode.h>

namespace game {

void MixAnim::Start() {
    if (anim.Get() == nullptr)
        if (auto* own = gameObject().GetComponent<engine::SkeletonAnimator>()) anim = engine::Ref<engine::SkeletonAnimator>(*own);
    if (engine::SkeletonAnimator* skeleton = anim.Get()) skeleton->state().SetAnimation(0, animStart, true);
}

void MixAnim::Update() {
    engine::SkeletonAnimator* skeleton = anim.Get();
    const engine::Input* input = world().services().Get<engine::Input>();
    // Without a skeleton or an input service the keys do nothing.
    if (skeleton == nullptr || input == nullptr) return;
    engine::AnimationState& state = skeleton->state();
    if (input->GetKeyDown(SDL_SCANCODE_A)) state.SetAnimation(2, animEnd, false);
    if (input->GetKeyDown(SDL_SCANCODE_S)) state.SetAnimation(3, animAttack, true);
    if (input->GetKeyDown(SDL_SCANCODE_D)) {
        // Clearing comes first, or it would remove the restarted base loop too. Being tested last,
        // D wins when several keys go down in one frame.
        state.ClearTracks();
        state.SetAnimation(0, animStart, true);
    }
}

}  // namespace game
