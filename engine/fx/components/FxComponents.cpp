/*
 * Ties template names to effect component classes; two of the names lead to SkeletonAnimator, so
 * templates using either get the same component.
 */
#include "engine/fx/components/FxComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/fx/components/ParticleSystem.h"
#include "engine/fx/components/SkeletonAnimator.h"

namespace engine {

void FxComponents::Register(ComponentRegistry& registry) {
    registry.Register<ParticleSystem>("ParticleSystem");
    registry.Register<SkeletonAnimator>("SkeletonAnimation");
    registry.Register<SkeletonAnimator>("SkeletonAnimator");
}

}  // namespace engine
