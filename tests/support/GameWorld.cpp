/*
 * Turns launch options into a runtime with components and three scenes registered, and clears the
 * process-wide game state between tests. Both runtime builders create the runtime, register
 * components, then scenes, and hand ownership to the caller. Neither loads a scene; the caller
 * does that before running. A scene is registered as a function that instantiates its template on
 * load, so the components the template names must be registered by then.
 */
#include "support/GameWorld.h"

#include "engine/app/LaunchOptions.h"
#include "engine/app/Runtime.h"
#include "engine/core/Application.h"
#include "engine/core/SceneManager.h"
#include "engine/core/ServiceRegistry.h"
#include "engine/core/TemplateLibrary.h"
#include "game/GameComponents.h"
#include "game/data/views/DataViewComponents.h"
#include "game/enemies/EnemiesComponents.h"
#include "game/framework/helpers/FrameworkCoreComponents.h"
#include "game/framework/pages/FrameworkUiComponents.h"
#include "game/match/LaunchBattle.h"
#include "game/features/FeaturesComponentsB.h"
#include "game/home/prebattle/BattleStart.h"
#include "game/match/MatchComponents.h"
#include "game/services/audio/ServicesComponents.h"
#include "game/framework/events/EventDispatcher.h"
#include "game/framework/timers/Excutor.h"
#include "game/services/ads/Mediation.h"
#include "game/services/ads/ServicesProfile.h"
#include "game/services/ads/VarnocAdsConfig.h"

#include <filesystem>
#include <string>

namespace zxtest {

void RegisterGameComponents(engine::ComponentRegistry& registry) { game::RegisterGameComponents(registry); }

// The queue is emptied first, while the mediator and dispatcher a delayed call may use are still
// there.
void ResetGameSingletons() {
    // The count is read again after each pass, so calls queued by other calls run too. Without an
    // instance the queue is left alone.
    if (game::Excutor* excutor = game::Excutor::Instance()) {
        while (game::Excutor::QueuedCount() > 0) excutor->ExcuteTasks();
    }
    game::Mediation::Dispose();
    game::EventDispatcher::Dispose();
    game::VarnocAdsConfig::SetInstance(nullptr);
    game::ServicesProfile::Clear();
}

namespace {

void RegisterScenes(engine::World& world) {
    const char* names[] = {"Loader", "Home", "Ingame"};
    // The position in the list is the build index: 0 Loader, 1 Home, 2 Ingame. Reordering the
    // names would send every load by index to another scene.
    for (int index = 0; index < 3; ++index) {
        const std::string path = std::string("Scenes/") + names[index];
        // The path is captured by value because the function is called long after this loop's
        // string is gone.
        world.scenes().Register(index, names[index], [path](engine::World& w, const engine::Scene&) {
            w.templates().InstantiateScene(path);
        });
    }
}

}  // namespace

std::unique_ptr<engine::Runtime> BattleRuntime(const engine::LaunchOptions& options, game::LaunchBattle& battle) {
    auto runtime = engine::Runtime::Create(options, "zentrix");
    if (runtime == nullptr) return nullptr;
    engine::World& world = runtime->app().world();
    auto& registry = world.components();
    game::FrameworkCoreComponents::Register(registry);
    game::FrameworkUiComponents::Register(registry);
    game::ServicesComponents::Register(registry);
    game::MatchComponents::Register(registry);
    game::DataViewComponents::Register(registry);
    game::EnemiesComponents::Register(registry);
    game::RegisterAskedBattleEntry();
    game::FeaturesComponentsB::RegisterLinks();
    RegisterScenes(world);
    world.services().Set<game::LaunchBattle>(battle);
    return runtime;
}

std::unique_ptr<engine::Runtime> GameRuntime(const engine::LaunchOptions& options) {
    auto runtime = engine::Runtime::Create(options, "zentrix");
    if (runtime == nullptr) return nullptr;
    engine::World& world = runtime->app().world();
    game::RegisterGameComponents(world.components());
    RegisterScenes(world);
    return runtime;
}

engine::LaunchOptions HeadlessRun(const std::string& name, int frames, int width, int height) {
    const std::filesystem::path data = std::filesystem::path(ZENTRIX_BUILD_DIR) / (name + "_data");
    // Saves of an earlier run would change how the program starts. Runs that share a name share
    // the folder, so a second call wipes the first one's data.
    std::filesystem::remove_all(data);
    engine::LaunchOptions options;
    options.headless = true;
    options.frames = frames;
    options.drawEvery = frames;
    options.windowWidth = width;
    options.windowHeight = height;
    options.dataDir = data.string();
    options.assetsDir = (std::filesystem::path(ZENTRIX_SOURCE_DIR) / "assets").string();
    options.seed = 3;
    return options;
}

}  // namespace zxtest
