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
    // The parts of Register defined beside what they register: the squad's beams, active skills
    // and their objects, boosters and pickups, and the backgrounds' decor (skills/); the battle
    // screens' own widgets: the HP bars, the revive panel and the tutorial talk (screens/).
    static void RegisterSkills(engine::ComponentRegistry& registry);
    static void RegisterScreens(engine::ComponentRegistry& registry);
};

}  // namespace game
