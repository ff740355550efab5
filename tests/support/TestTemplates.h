#pragma once
// How the test fixtures feed the template library and the scene list.
//
//     zxtest::ServeTemplates(world, templates, &assets);   // a test's own first, then the real ones
//     zxtest::RegisterEmptyScenes(world);                   // Loader, Home and Ingame build nothing
#include "engine/assets/AssetDatabase.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TemplateLibrary.h"
#include "engine/core/World.h"

#include <nlohmann/json.hpp>

#include <map>
#include <string>
#include <string_view>
#include <utility>

namespace zxtest {

using TemplateMap = std::map<std::string, nlohmann::json, std::less<>>;

// Templates looked up in `templates` first, then (when given) in the real assets.
inline void ServeTemplates(engine::World& world, const TemplateMap& templates, engine::AssetDatabase* assets = nullptr) {
    world.templates().SetLoader([&templates, assets](std::string_view path) -> const nlohmann::json* {
        if (auto it = templates.find(path); it != templates.end()) return &it->second;
        return assets != nullptr ? assets->LoadJson(path) : nullptr;
    });
}

// The game's three scenes by their build index, each building nothing; the Loader is loaded.
inline void RegisterEmptyScenes(engine::World& world) {
    for (auto [index, name] : {std::pair{0, "Loader"}, std::pair{1, "Home"}, std::pair{2, "Ingame"}})
        world.scenes().Register(index, name, [](engine::World&, const engine::Scene&) {});
    world.scenes().LoadScene(0);
}

}  // namespace zxtest
