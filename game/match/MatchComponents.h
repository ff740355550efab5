#pragma once
// Registers the start-up and scene components for templates, and the home and battle page
// stacks of the scenes:
//
//     game::MatchComponents::Register(app.world().components());
namespace engine {
class ComponentRegistry;
}

namespace game {

class MatchComponents {
public:
    MatchComponents() = delete;
    static void Register(engine::ComponentRegistry& registry);
};

}  // namespace game
