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

SkeletonAnimator::SkeletonAnimator() { Build(SkeletonData::Empty("(no skeleton yet)")); }
SkeletonAnimator::~SkeletonAnimator() = default;

void SkeletonAnimator::Build(std::shared_ptr<const SkeletonData> data) {
    skeleton_ = std::make_unique<Skeleton>(data);
    state_ = std::make_unique<AnimationState>(data);
    drawer_.Forget();
    if (!skin_.empty() && data->IsValid() && !skeleton_->SetSkin(skin_))
        Log::Error("[Fx] SkeletonAnimation on '{}': skeleton '{}' has no skin '{}'", awake() ? gameObject().name() : "",
                   data->Source(), skin_);
    skeleton_->SetTint(ToFxColor(color_));
    skeleton_->SetFlip(flipX_, flipY_);
    state_->SetTimeScale(timeScale_);
    state_->SetDefaultMix(defaultMix_);
    if (!animation_.empty() && data->IsValid()) state_->SetAnimation(0, animation_, loop_);
    Pose();
}

void SkeletonAnimator::SetSkeletonAsset(std::string path) {
    asset_ = std::move(path);
    if (!awake()) return;
    if (EffectLibrary* library = EffectLibrary::Find(world())) {
        Build(library->Skeleton(asset_));
    } else {
        Log::Error("[Fx] SkeletonAnimation on '{}': no EffectLibrary is installed, so '{}' cannot load",
                   gameObject().name(), asset_);
        Build(SkeletonData::Empty(asset_));
    }
}

void SkeletonAnimator::SetSkeletonData(std::shared_ptr<const SkeletonData> data) {
    asset_ = data ? data->Source() : std::string();
    Build(data ? std::move(data) : SkeletonData::Empty("(none)"));
}

void SkeletonAnimator::SetInitialAnimation(std::string name, bool loop) {
    animation_ = std::move(name);
    loop_ = loop;
}

void SkeletonAnimator::SetTimeScale(float scale) {
    timeScale_ = scale > 0.0f ? scale : 0.0f;
    state_->SetTimeScale(timeScale_);
}

void SkeletonAnimator::SetColor(Color colour) {
    color_ = colour;
    skeleton_->SetTint(ToFxColor(colour));
}

void SkeletonAnimator::SetFlip(bool flipX, bool flipY) {
    flipX_ = flipX;
    flipY_ = flipY;
    skeleton_->SetFlip(flipX, flipY);
}

void SkeletonAnimator::Pose() {
    state_->Apply(*skeleton_);
    if (onPose_) onPose_(*skeleton_);
    skeleton_->UpdateWorldTransform();
}

void SkeletonAnimator::Awake() {
    if (!asset_.empty()) SetSkeletonAsset(asset_);
}

void SkeletonAnimator::Update() { state_->Update(unscaledTime_ ? time().unscaledDeltaTime() : time().deltaTime()); }

void SkeletonAnimator::LateUpdate() { Pose(); }

void SkeletonAnimator::Draw(RenderContext& context) {
    if (color_.a <= 0.0f) return;
    items_.clear();
    skeleton_->DrawItems(items_, ToFxAffine(transform().LocalToWorld()));
    drawer_.Draw(items_, context, BaseOptions(context), RGBA::White());
}

}  // namespace engine
