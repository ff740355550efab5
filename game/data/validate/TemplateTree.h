#pragma once
// Looking into a template's JSON tree for the asset validator's template rules: the component of
// one of some types on a node, and a child by a path of names.
//
//     const nlohmann::json* bg = templates::FindComponent(root, {"BackGround"});
//     const nlohmann::json* tile = templates::Child(root, "Layers/Stars");
#include "game/data/validate/ComponentType.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <set>
#include <string>

namespace game::templates {

inline const nlohmann::json* FindComponent(const nlohmann::json& node, const std::set<std::string>& types) {
    if (auto c = node.find("components"); c != node.end() && c->is_array())
        for (const nlohmann::json& component : *c)
            if (component.is_object() && types.count(ComponentType(component)) > 0) return &component;
    return nullptr;
}

// The child at a path of names ("Guns/Core"), or nullptr.
inline const nlohmann::json* Child(const nlohmann::json& root, const std::string& path) {
    const nlohmann::json* at = &root;
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t slash = std::min(path.find('/', start), path.size());
        const std::string name = path.substr(start, slash - start);
        const nlohmann::json* next = nullptr;
        if (auto children = at->find("children"); children != at->end() && children->is_array())
            for (const nlohmann::json& child : *children)
                if (child.is_object() && child.value("name", std::string()) == name) next = &child;
        if (next == nullptr) return nullptr;
        at = next;
        start = slash + 1;
    }
    return at;
}

}  // namespace game::templates
