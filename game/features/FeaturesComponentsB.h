#pragma once
// Registers the components of the chest, wheel and spin pack features.
namespace engine {
class ComponentRegistry;
}

namespace game::FeaturesComponentsB {

void Register(engine::ComponentRegistry& registry);
// The shop popup and the single-spin offer, for the floors below that open them (FeatureLinks).
// Register does it; a test world without the features' components calls it itself.
void RegisterLinks();

}  // namespace game::FeaturesComponentsB
