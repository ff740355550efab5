#pragma once
// Registers the components of missions, daily login, the battle pass, online rewards and the
// endless reward panels.
//
//     game::FeaturesComponentsA::Register(app.world().components());
namespace engine {
class ComponentRegistry;
}

namespace game {

struct FeaturesComponentsA {
    static void Register(engine::ComponentRegistry& registry);
};

}  // namespace game
