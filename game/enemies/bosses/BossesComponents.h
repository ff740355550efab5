#pragma once
// Registers the bosses' components for templates: bodies, programmes, patrols, animation
// controllers, attack phases and boss bullets.
namespace engine {
class ComponentRegistry;
}

namespace game {

class BossesComponents {
public:
    BossesComponents() = delete;
    static void Register(engine::ComponentRegistry& registry);
};

}  // namespace game
