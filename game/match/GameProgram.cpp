/*
 * Prepares a World to run the game. Register seeds the random source, adds the component types,
 * then ties each build index to a builder, and last applies the battle layers. A builder runs
 * later, when its scene loads, and instantiates the template at ScenePath. PreloadScene parses
 * that same path earlier, so the two must keep agreeing on it.
 */
#include "game/match/GameProgram.h"

#include "engine/app/Runtime.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/Application.h"
#include "engine/core/SceneManager.h"
#include "engine/core/ServiceRegistry.h"
#include "engine/core/TemplateLibrary.h"
#include "engine/core/World.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiSystem.h"
#include "engine/physics/components/Physics2DSystem.h"
#include "game/GameComponents.h"
#include "game/framework/helpers/GameHelper.h"
#include "game/framework/console/IngameConsole.h"
#include "game/match/control/ShipMovementBase.h"
#include "game/enemies/BattleLayers.h"

#include <filesystem>
#include <string>

namespace game {
namespace {

// Read by build index, so the order must match kLoaderScene, kHomeScene and kIngameScene: index 1
// gives "Home".
constexpr const char* kSceneNames[] = {"Loader", "Home", "Ingame"};

#ifdef NDEBUG
constexpr bool kDebugBuild = false;
#else
constexpr bool kDebugBuild = true;
#endif

// The debug console, for a developer's run only. A finger that steers the ship never opens it.
void PlaceConsole(engine::World& world) {
    IngameConsole* console = IngameConsole::Instance();
    if (console == nullptr) return;
    // The check holds the World by reference, so it must not be called once that World is gone.
    // One steering ship is enough for true; with no ship the loop is empty and the answer is
    // false.
    console->SetSteeringCheck([&world] {
        engine::UiSystem* ui = world.services().Get<engine::UiSystem>();
        for (const ShipMovementBase* ship : world.FindObjectsOfType<ShipMovementBase>()) {
            if (ship->IsTouching()) return true;
            // A finger held on the battle (not on its buttons) while the ship takes orders
            // steers it, even one that was down before the ship could follow it.
            if (ship->enableMove && (ui == nullptr || !ui->events().IsPointerOverUi(ship->touchIndex))) return true;
        }
        return false;
    });
}

}  // namespace

std::string GameProgram::SceneName(int buildIndex) {
    // The range is tested first because the index goes straight into the array; -1 or 3 gives an
    // empty name.
    return buildIndex >= kLoaderScene && buildIndex <= kIngameScene ? kSceneNames[buildIndex] : "";
}

std::string GameProgram::ScenePath(int buildIndex) {
    if (buildIndex < kLoaderScene || buildIndex > kIngameScene) return {};
    return std::string("Scenes/") + kSceneNames[buildIndex];
}

void GameProgram::PreloadScene(engine::World& world, int buildIndex) {
    const std::string path = ScenePath(buildIndex);
    const engine::AssetDatabase* assets = world.services().Get<engine::AssetDatabase>();
    if (path.empty() || assets == nullptr) return;
    const auto file = assets->FileFor(path + ".json");
    // The ".json" suffix serves only the check on disk; the template library takes the bare path,
    // such as "Scenes/Home".
    if (file && std::filesystem::exists(*file)) world.templates().PreloadTree(path);
}

bool GameProgram::ConsoleWanted(const engine::LaunchOptions& options) { return options.console || kDebugBuild; }

void GameProgram::Register(engine::Runtime& rt) {
    GameHelper::SeedRandom(rt.SeedFor("game"));
    engine::World& world = rt.app().world();
    RegisterGameComponents(world.components());

    for (int index = kLoaderScene; index <= kIngameScene; ++index) {
        const std::string path = ScenePath(index);
        // The path is captured by value because the loop's string ends with each pass. The Runtime
        // is captured by reference and must outlive the builders.
        world.scenes().Register(index, kSceneNames[index], [&rt, path](engine::World& w, const engine::Scene&) {
            const auto file = rt.assets().FileFor(path + ".json");
            if (file && std::filesystem::exists(*file)) w.templates().InstantiateScene(path);
            // Runs even when the loader's template file was not found, since it does not depend on
            // the test above.
            if (path == ScenePath(kLoaderScene) && ConsoleWanted(rt.options())) PlaceConsole(w);
        });
    }

    if (auto* physics = engine::Physics2DSystem::Of(world)) BattleLayers::Apply(*physics);
}

}  // namespace game
