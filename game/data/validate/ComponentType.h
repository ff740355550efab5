#pragma once
// The `type` of a template component as the checks read it: its text when it is a string, ""
// for anything else (no object, no type, a number or list where the name should be). The
// template loader reports such a component, naming file and place; the checks built on it
// never stop over it.
#include <nlohmann/json.hpp>

#include <string>

namespace game {

inline std::string ComponentType(const nlohmann::json& component) {
    if (!component.is_object()) return {};
    const auto it = component.find("type");
    return it != component.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace game
