#pragma once
// Registers the battle screens' own widgets: the HP bars, the revive panel and the tutorial talk.
namespace engine {
class ComponentRegistry;
}

namespace game::ScreensComponents {

void Register(engine::ComponentRegistry& registry);

}  // namespace game::ScreensComponents
