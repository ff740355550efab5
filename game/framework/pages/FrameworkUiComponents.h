#pragma once
// Makes the framework's page and widget components known to templates and scenes, under their
// class names ("Frame", "HUD", "HUDPopup", "ButtonBase", "TextNotify", "MainCanvas", ...).
// The app calls it once at start-up, after the UI toolkit's own components:
//
//     engine::UiComponents::Register(app.world().components());
//     game::FrameworkUiComponents::Register(app.world().components());
//     game::HUDManager::Instance();     // the back key reaches every page stack from now on
namespace engine {
class ComponentRegistry;
}

namespace game {

class FrameworkUiComponents {
public:
    FrameworkUiComponents() = delete;
    static void Register(engine::ComponentRegistry& registry);
};

}  // namespace game
