/*
 * Builds a skeleton and its animation state over the same data, then drives only the state.
 * Rebuild must run before SetTimeScale or Advance, which both dereference it.
 */
#include "engine/fx/components/SkeletonPlay.h"

#include "engine/fx/AnimationState.h"
#include "engine/fx/Skeleton.h"
#include "engine/fx/SkeletonData.h"
#include "engine/time/Time.h"

namespace engine {

// Defined here, where Skeleton and AnimationState are complete types, as the unique_ptr members
// need for deletion.
SkeletonPlay::SkeletonPlay() = default;
SkeletonPlay::~SkeletonPlay() = default;

bool SkeletonPlay::Rebuild(const std::shared_ptr<const SkeletonData>& data) {
    skeleton = std::make_unique<Skeleton>(data);
    state = std::make_unique<AnimationState>(data);
    state->SetTimeScale(timeScale);
    return skin.empty() || !data->IsValid() || skeleton->SetSkin(skin);
}

void SkeletonPlay::SetTimeScale(float scale) {
    timeScale = scale > 0.0f ? scale : 0.0f;
    state->SetTimeScale(timeScale);
}

void SkeletonPlay::Advance(const Time& time) {
    state->Update(unscaledTime ? time.unscaledDeltaTime() : time.deltaTime());
}

}  // namespace engine
