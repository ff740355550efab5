#pragma once
// Registers the pieces of bosses 10, 11, 13 and 14 for templates: their bodies, parts, phases and
// bullets.
namespace engine {
class ComponentRegistry;
}

namespace game {

class Bosses10To14Components {
public:
    Bosses10To14Components() = delete;
    static void Register(engine::ComponentRegistry& registry);
};

}  // namespace game
