#pragma once
// Registers the hangar's components (squads, slots, grid, evolve, information, squad list,
// previews) and its red-dot node kinds.
namespace engine {
class ComponentRegistry;
}

namespace game {

class UNodeKinds;

namespace HangarComponents {
void Register(engine::ComponentRegistry& registry);
void RegisterNodeKinds(UNodeKinds& kinds);
}  // namespace HangarComponents

}  // namespace game
