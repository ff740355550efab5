#pragma once
// Makes the framework's authored components known to the templates and scenes:
// "PoolRegister", "AutoRecycle" and "IngameConsole". The app calls it once at start-up:
//
//     game::FrameworkCoreComponents::Register(app.world().components());
namespace engine {
class ComponentRegistry;
}

namespace game {

class FrameworkCoreComponents {
public:
    FrameworkCoreComponents() = delete;
    static void Register(engine::ComponentRegistry& registry);
};

}  // namespace game
