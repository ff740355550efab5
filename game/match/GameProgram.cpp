#include "game/match/GameProgram.h"

#include "engine/app/Runtime.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/Application.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TemplateLibrary.h"
#include "engine/core/World.h"
#include "engine/physics/components/Physics2DSystem.h"
#include "game/GameComponents.h"
#include "game/framework/GameHelper.h"
#include "game/match/BattleLayers.h"

#include <filesystem>
#include <string>

namespace game {

void GameProgram::Register(engine::Runtime& rt) {
    GameHelper::SeedRandom(rt.SeedFor("game"));
    engine::World& world = rt.app().world();
    RegisterGameComponents(world.components());

    const char* names[] = {"Loader", "Home", "Ingame"};
    for (int index = kLoaderScene; index <= kIngameScene; ++index) {
        const std::string path = std::string("Scenes/") + names[index];
        world.scenes().Register(index, names[index], [&rt, path](engine::World& w, const engine::Scene&) {
            const auto file = rt.assets().FileFor(path + ".json");
            if (file && std::filesystem::exists(*file)) w.templates().InstantiateScene(path);
        });
    }

    if (auto* physics = engine::Physics2DSystem::Of(world)) BattleLayers::Apply(*physics);
}

}  // namespace game
