#pragma once
// ComponentRegistry: makes components by type name for templates (world.components()).
//
//     registry.Register<SpriteRenderer>("SpriteRenderer");
//
// T must derive from Component and be default constructible. If T has
// `void Load(const nlohmann::json& fields)` it is called with the component's
// JSON object (including "type") before the component is attached, so Awake sees
// the loaded fields; keys that are missing keep T's defaults.
#include "engine/core/Component.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

class SceneObject;

class ComponentRegistry {
public:
    using Factory = std::function<std::unique_ptr<Component>(const nlohmann::json& fields)>;

    template <typename T>
    void Register(std::string typeName) {
        static_assert(std::is_base_of_v<Component, T>, "Register<T>: T must derive from engine::Component");
        Add(std::move(typeName), [](const nlohmann::json& fields) -> std::unique_ptr<Component> {
            auto component = std::make_unique<T>();
            if constexpr (requires(T& t) { t.Load(fields); }) component->Load(fields);
            return component;
        });
    }
    // Registers (or replaces) a factory by hand.
    void Add(std::string typeName, Factory factory);

    bool Contains(std::string_view typeName) const;
    std::vector<std::string> TypeNames() const;
    // Makes a component filled from fields; nullptr for an unknown type.
    std::unique_ptr<Component> Make(std::string_view typeName, const nlohmann::json& fields) const;
    // Makes it and attaches it to the object; nullptr for an unknown type.
    Component* Create(std::string_view typeName, SceneObject& object, const nlohmann::json& fields) const;

private:
    std::map<std::string, Factory, std::less<>> factories_;
};

}  // namespace engine
