#pragma once
// Registers the hostile side's components for templates and scenes: the wave manager, the path
// set and the idle patterns of the battle scene; enemy bodies, colliders and movers; rocks and
// gift boxes; bullets and fire patterns.
//
//     game::EnemiesComponents::Register(app.world().components());
namespace engine {
class ComponentRegistry;
}

namespace game {

class EnemiesComponents {
public:
    EnemiesComponents() = delete;
    static void Register(engine::ComponentRegistry& registry);
};

}  // namespace game
