/*
 * Plays skeleton animations on a component and draws the posed result. Build makes a fresh
 * skeleton and state from the data and puts the component's stored look back on them. After that
 * Update moves time on, LateUpdate poses, and Draw turns the latest pose into items for the
 * drawer.
 */
#include "engine/fx/components/SkeletonAnimator.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/fx/AnimationState.h"
#include "engine/fx/Skeleton.h"
#include "engine/fx/SkeletonData.h"
#include "engine/fx/components/EffectLibrary.h"
#include "engine/log/Log.h"
#include "engine/render/components/RenderContext.h"
#include "engine/render/components/RenderConvert.h"
#include "engine/time/Time.h"

namespace engine {

// Starting from an empty skeleton means skeleton() and state() have something to refer to before
// Awake.
SkeletonAnimator::SkeletonAnimator() { Build(SkeletonData::Empty("(no skeleton yet)")); }
SkeletonAnimator::~SkeletonAnimator() = default;

void SkeletonAnimator::Build(std::shared_ptr<const SkeletonData> data) {
    drawer_.Forget();
    if (!play_.Rebuild(data))
        Log::Error("[Fx] SkeletonAnimation on '{}': skeleton '{}' has no skin '{}'", awake() ? gameObject().name() : "",
                   data->Source(), play_.skin);
    // Tint, flips and default mix belong to the skeleton and state just replaced, so they are set
    // again from the component's copies. The mix is set before the initial animation starts.
    play_.skeleton->SetTint(ToFxColor(color_));
    play_.skeleton->SetFlip(flipX_, flipY_);
    play_.state->SetDefaultMix(defaultMix_);
    if (!play_.animation.empty() && data->IsValid()) play_.state->SetAnimation(0, play_.animation, play_.loop);
    // Posing at once gives Draw a valid pose even before the next LateUpdate.
    Pose();
}

void SkeletonAnimator::SetSkeletonAsset(std::string path) {
    play_.asset = std::move(path);
    if (!awake()) return;
    if (EffectLibrary* library = EffectLibrary::Find(world())) {
        Build(library->Skeleton(play_.asset));
    } else {
        Log::Error("[Fx] SkeletonAnimation on '{}': no EffectLibrary is installed, so '{}' cannot load",
                   gameObject().name(), play_.asset);
        Build(SkeletonData::Empty(play_.asset));
    }
}

void SkeletonAnimator::SetSkeletonData(std::shared_ptr<const SkeletonData> data) {
    play_.asset = data ? data->Source() : std::string();
    Build(data ? std::move(data) : SkeletonData::Empty("(none)"));
}

void SkeletonAnimator::SetInitialAnimation(std::string name, bool loop) {
    // Only recorded here: the animation now playing goes on, and the new name is used at the next
    // Build.
    play_.animation = std::move(name);
    play_.loop = loop;
}

void SkeletonAnimator::SetTimeScale(float scale) { play_.SetTimeScale(scale); }

void SkeletonAnimator::SetColor(Color colour) {
    color_ = colour;
    play_.skeleton->SetTint(ToFxColor(colour));
}

void SkeletonAnimator::SetFlip(bool flipX, bool flipY) {
    flipX_ = flipX;
    flipY_ = flipY;
    play_.skeleton->SetFlip(flipX, flipY);
}

void SkeletonAnimator::Pose() {
    // World transforms come last so that bones moved by the callback count in this same pose. The
    // callback must not call Pose itself, as that would recurse without end.
    play_.state->Apply(*play_.skeleton);
    if (onPose_) onPose_(*play_.skeleton);
    play_.skeleton->UpdateWorldTransform();
}

void SkeletonAnimator::Awake() {
    // The path is passed by value, so moving it back into play_.asset is harmless.
    if (!play_.asset.empty()) SetSkeletonAsset(play_.asset);
}

void SkeletonAnimator::Update() { play_.Advance(time()); }

void SkeletonAnimator::LateUpdate() { Pose(); }

void SkeletonAnimator::Draw(RenderContext& context) {
    if (color_.a <= 0.0f) return;
    items_.clear();
    play_.skeleton->DrawItems(items_, ToFxAffine(transform().LocalToWorld()));
    // The colour is already in the skeleton's tint. Passing color_ here would apply it twice,
    // turning an alpha of 0.5 into 0.25.
    drawer_.Draw(items_, context, BaseOptions(context), RGBA::White());
}

}  // namespace engine
