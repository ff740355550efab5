#include "game/match/GameProgram.h"

#include "engine/app/Runtime.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/Application.h"
#include "engine/core/SceneManager.h"
#include "engine/core/ServiceRegistry.h"
#include "engine/core/TemplateLibrary.h"
#include "engine/core/World.h"
#include "engine/physics/components/Physics2DSystem.h"
#include "game/GameComponents.h"
#include "game/framework/helpers/GameHelper.h"
#include "game/match/BattleLayers.h"

#include <filesystem>
#include <string>

namespace game {
namespace {

constexpr const char* kSceneNames[] = {"Loader", "Home", "Ingame"};

}  // namespace

std::string GameProgram::ScenePath(int buildIndex) {
    if (buildIndex < kLoaderScene || buildIndex > kIngameScene) return {};
    return std::string("Scenes/") + kSceneNames[buildIndex];
}

void GameProgram::PreloadScene(engine::World& world, int buildIndex) {
    const std::string path = ScenePath(buildIndex);
    const engine::AssetDatabase* assets = world.services().Get<engine::AssetDatabase>();
    if (path.empty() || assets == nullptr) return;
    const auto file = assets->FileFor(path + ".json");
    if (file && std::filesystem::exists(*file)) world.templates().PreloadTree(path);
}

void GameProgram::Register(engine::Runtime& rt) {
    GameHelper::SeedRandom(rt.SeedFor("game"));
    engine::World& world = rt.app().world();
    RegisterGameComponents(world.components());

    for (int index = kLoaderScene; index <= kIngameScene; ++index) {
        const std::string path = ScenePath(index);
        world.scenes().Register(index, kSceneNames[index], [&rt, path](engine::World& w, const engine::Scene&) {
            const auto file = rt.assets().FileFor(path + ".json");
            if (file && std::filesystem::exists(*file)) w.templates().InstantiateScene(path);
        });
    }

    if (auto* physics = engine::Physics2DSystem::Of(world)) BattleLayers::Apply(*physics);
}

}  // namespace game
