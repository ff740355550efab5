#pragma once
// Registers the home scene's components by the type names its templates use. Runs before the
// match's registration, which otherwise fills the home stack's name with a plain stack.
//
//     game::HomeComponents::Register(app.world().components());
namespace engine {
class ComponentRegistry;
}

namespace game {

struct HomeComponents {
    static void Register(engine::ComponentRegistry& registry);
};

}  // namespace game
