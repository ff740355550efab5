#pragma once
// Registers the components of the chest, wheel and spin pack features.
namespace engine {
class ComponentRegistry;
}

namespace game::FeaturesComponentsB {

void Register(engine::ComponentRegistry& registry);

}  // namespace game::FeaturesComponentsB
