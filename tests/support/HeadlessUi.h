#pragma once
// The UI of a headless test app as the program sets it up: touches and keys from a real Input,
// tweens, a 1080 x 1920 screen, and every game component registered for templates.
#include "engine/core/Application.h"
#include "engine/core/ServiceRegistry.h"
#include "engine/input/Input.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/UiSystem.h"
#include "support/GameWorld.h"

namespace zxtest {

inline void InstallHeadlessUi(engine::Application& app, engine::Input& input, engine::UiSystem& ui) {
    engine::World& world = app.world();
    world.services().Set<engine::Input>(input);
    world.services().Set<engine::UiSystem>(ui);
    engine::TweenSystem::Install(app);
    ui.SetScreenSize({1080, 1920});
    ui.Install(app, input);
    RegisterGameComponents(world.components());
}

}  // namespace zxtest
