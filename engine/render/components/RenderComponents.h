#pragma once
// Registers the render components with a World's component registry so templates can
// declare them: "Camera", "SpriteRenderer", "LineRenderer". Safe to call more than once.
namespace engine {

class ComponentRegistry;

class RenderComponents {
public:
    static void Register(ComponentRegistry& registry);
};

}  // namespace engine
