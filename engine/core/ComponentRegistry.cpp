/*
 * Finds component and transform types by name in two separate maps and builds components from the
 * first. Make creates and fills an instance, and Create attaches the result to an object. An
 * unknown name gives null without logging, so telling the user is up to the caller.
 */
#include "engine/core/ComponentRegistry.h"

#include "engine/core/SceneObject.h"

namespace engine {

bool ComponentRegistry::Contains(std::string_view typeName) const {
    return types_.find(typeName) != types_.end() || transforms_.find(typeName) != transforms_.end();
}

const ComponentRegistry::TransformType* ComponentRegistry::FindTransform(std::string_view typeName) const {
    auto it = transforms_.find(typeName);
    return it == transforms_.end() ? nullptr : &it->second;
}

const ComponentRegistry::Type* ComponentRegistry::Find(std::string_view typeName) const {
    auto it = types_.find(typeName);
    return it == types_.end() ? nullptr : &it->second;
}

const ComponentRegistry::TransformType* ComponentRegistry::InheritedTransform(const Transform& parent) const {
    // The map is sorted by name, so if several inheriting types match the parent, the first by
    // name wins.
    for (const auto& [name, type] : transforms_) {
        if (type.inherit && type.isA(parent)) return &type;
    }
    return nullptr;
}

std::vector<std::string> ComponentRegistry::TypeNames() const {
    std::vector<std::string> names;
    for (const auto& [name, type] : types_) names.push_back(name);
    for (const auto& [name, type] : transforms_) names.push_back(name);
    return names;
}

std::unique_ptr<Component> ComponentRegistry::Make(std::string_view typeName, FieldReader& fields) const {
    const Type* type = Find(typeName);
    if (type == nullptr) return nullptr;
    std::unique_ptr<Component> component = type->make();
    // read casts to the registered type unchecked, so it must get an instance from the same
    // entry's make.
    type->read(*component, fields);
    return component;
}

Component* ComponentRegistry::Create(std::string_view typeName, SceneObject& object, FieldReader& fields) const {
    std::unique_ptr<Component> component = Make(typeName, fields);
    if (!component) return nullptr;
    return &object.AttachComponent(std::move(component));
}

void ComponentRegistry::Clear() {
    // Pointers handed out by Find, FindTransform and InheritedTransform point into these maps and
    // dangle after this.
    types_.clear();
    transforms_.clear();
}

}  // namespace engine
