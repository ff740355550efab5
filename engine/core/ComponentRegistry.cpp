#include "engine/core/ComponentRegistry.h"

#include "engine/core/SceneObject.h"

namespace engine {

void ComponentRegistry::Add(std::string typeName, Factory factory) { factories_[std::move(typeName)] = std::move(factory); }

bool ComponentRegistry::Contains(std::string_view typeName) const {
    return factories_.find(typeName) != factories_.end() || transforms_.find(typeName) != transforms_.end();
}

const ComponentRegistry::TransformType* ComponentRegistry::FindTransform(std::string_view typeName) const {
    auto it = transforms_.find(typeName);
    return it == transforms_.end() ? nullptr : &it->second;
}

const ComponentRegistry::TransformType* ComponentRegistry::InheritedTransform(const Transform& parent) const {
    for (const auto& [name, type] : transforms_) {
        if (type.inherit && type.isA(parent)) return &type;
    }
    return nullptr;
}

std::vector<std::string> ComponentRegistry::TypeNames() const {
    std::vector<std::string> names;
    for (const auto& [name, factory] : factories_) names.push_back(name);
    for (const auto& [name, type] : transforms_) names.push_back(name);
    return names;
}

std::unique_ptr<Component> ComponentRegistry::Make(std::string_view typeName, const nlohmann::json& fields) const {
    auto it = factories_.find(typeName);
    if (it == factories_.end() || !it->second) return nullptr;
    return it->second(fields);
}

Component* ComponentRegistry::Create(std::string_view typeName, SceneObject& object, const nlohmann::json& fields) const {
    std::unique_ptr<Component> component = Make(typeName, fields);
    if (!component) return nullptr;
    return &object.AttachComponent(std::move(component));
}

}  // namespace engine
