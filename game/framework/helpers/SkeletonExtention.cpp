/*
 * Thin wrappers that turn a request on an animated object into calls on its animation state,
 * skeleton or asset. They share one null check, which logs the name being asked for, so the error
 * tells which request had no skeleton.
 */
#include "game/framework/helpers/SkeletonExtention.h"

#include "engine/fx/AnimationState.h"
#include "engine/fx/Skeleton.h"
#include "engine/fx/TrackEntry.h"
#include "engine/fx/components/SkeletonAnimator.h"
#include "engine/log/Log.h"

namespace game {
namespace {

bool Present(const engine::SkeletonAnimator* skeleton, std::string_view what) {
    if (skeleton == nullptr) engine::Log::Error("[SkeletonExtention] {}: there is no skeleton", what);
    return skeleton != nullptr;
}

}  // namespace

float SkeletonExtention::SetAnimation(engine::SkeletonAnimator* skeleton, std::string_view name, bool loop) {
    if (!Present(skeleton, name)) return 0.0f;
    const auto entry = skeleton->state().SetAnimation(0, name, loop);
    return entry ? entry->AnimationDuration() : 0.0f;
}

void SkeletonExtention::SetSkin(engine::SkeletonAnimator* skeleton, std::string_view skin) {
    if (!Present(skeleton, skin)) return;
    // The skin is chosen first, then the slots are reset, and Pose runs last so that it works on
    // both changes.
    skeleton->skeleton().SetSkin(skin);
    skeleton->skeleton().SetSlotsToSetupPose();
    skeleton->Pose();
}

void SkeletonExtention::SetSkeletonDataAsset(engine::SkeletonAnimator* skeleton, const std::string& asset,
                                             const std::string& animation) {
    if (!Present(skeleton, asset)) return;
    // The animation is named before the asset is switched, so the choice is already stored when
    // SetSkeletonAsset runs.
    skeleton->SetInitialAnimation(animation, true);
    skeleton->SetSkeletonAsset(asset);
}

}  // namespace game
