#pragma once
// Registers the squad's beams, active skills and their objects, boosters and pickups, and the
// backgrounds' decor.
namespace engine {
class ComponentRegistry;
}

namespace game {

class SkillComponents {
public:
    SkillComponents() = delete;
    static void Register(engine::ComponentRegistry& registry);
};

}  // namespace game
