#pragma once
// Every component the game's templates can name: the engine's (UI, render, effects, physics)
// and the game's own, by their template type names. The program, --check-assets and every test
// fixture register through this one function, so a component is listed once.
namespace engine {
class ComponentRegistry;
}

namespace game {

class UNodeKinds;

void RegisterGameComponents(engine::ComponentRegistry& registry);
// Every kind of red-dot node the badge database can name; the data hub's kinds, before it loads.
void RegisterGameNodeKinds(UNodeKinds& kinds);

}  // namespace game
