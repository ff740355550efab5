#pragma once
// Registers the effect components with a World's component registry so templates can declare
// them: "ParticleSystem" and "SkeletonAnimation" (also as "SkeletonAnimator", the class name).
// Safe to call more than once.
namespace engine {

class ComponentRegistry;

class FxComponents {
public:
    static void Register(ComponentRegistry& registry);
};

}  // namespace engine
