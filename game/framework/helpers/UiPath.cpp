/*
 * Handles child paths in two stages: the read functions copy path strings out of the JSON fields,
 * and Find later resolves one against a component's own transform. Each error names the component
 * type and the field, so a bad template can be traced.
 */
#include "game/framework/helpers/UiPath.h"

#include "engine/core/Transform.h"
#include "engine/log/Log.h"

#include <nlohmann/json.hpp>

namespace game {

void UiPath::Read(const nlohmann::json& fields, const char* key, std::optional<std::string>& out,
                  std::string_view type) {
    auto it = fields.find(key);
    // An explicit null counts as an absent key: nothing is logged and the caller's value stays.
    if (it == fields.end() || it->is_null()) return;
    if (!it->is_string()) {
        engine::Log::Error("[{}] field '{}': must be a child path (a string)", type, key);
        return;
    }
    out = it->get<std::string>();
}

void UiPath::ReadList(const nlohmann::json& fields, const char* key, std::vector<std::string>& out,
                      std::string_view type) {
    auto it = fields.find(key);
    if (it == fields.end() || it->is_null()) return;
    if (!it->is_array()) {
        engine::Log::Error("[{}] field '{}': must be a list of child paths", type, key);
        return;
    }
    // Old entries are dropped only once the field is known to be a list. Bad entries are skipped,
    // so later paths move up: ["A", 5, "B"] gives A and B.
    out.clear();
    for (std::size_t i = 0; i < it->size(); ++i) {
        const auto& entry = (*it)[i];
        if (entry.is_string()) out.push_back(entry.get<std::string>());
        else engine::Log::Error("[{}] field '{}' entry {}: must be a child path (a string)", type, key, i);
    }
}

engine::SceneObject* UiPath::Find(const engine::Component& self, std::string_view path, std::string_view type,
                                  std::string_view field) {
    // The empty path is answered here, without a child search.
    if (path.empty()) return &self.gameObject();
    engine::Transform* t = self.transform().Find(path);
    if (t == nullptr) {
        engine::Log::Error("[{}] field '{}': no object '{}' under '{}'", type, field, path, self.gameObject().name());
        return nullptr;
    }
    return &t->gameObject();
}

void UiPath::Missing(std::string_view type, std::string_view field, std::string_view path) {
    engine::Log::Error("[{}] field '{}': the object '{}' lacks the wanted component", type, field, path);
}

}  // namespace game
