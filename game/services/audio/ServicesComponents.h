#pragma once
// Makes the services' authored components known to the templates and scenes: the scene sound
// players "SFXHome" and "SFXInGame" and the drop-in "SoundEffect", "SoundMusic" and
// "AutoSound". The app calls it once at start-up:
//
//     game::ServicesComponents::Register(app.world().components());
namespace engine {
class ComponentRegistry;
}

namespace game {

class ServicesComponents {
public:
    ServicesComponents() = delete;
    static void Register(engine::ComponentRegistry& registry);
};

}  // namespace game
