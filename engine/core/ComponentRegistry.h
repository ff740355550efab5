#pragma once
// ComponentRegistry: makes components by type name for templates (world.components()).
//
//     registry.Register<SpriteRenderer>("SpriteRenderer");
//
// T must derive from Component and be default constructible. If T has
// `void Load(const nlohmann::json& fields)` it is called with the component's
// JSON object (including "type") before the component is attached, so Awake sees
// the loaded fields; keys that are missing keep T's defaults.
//
// Transform types (the UI's RectTransform) are registered with RegisterTransform: a
// template object that lists one among its components is created with it as its
// transform (filled by its Load) instead of a plain Transform. With inherit set, the
// children of such an object that list no transform type get one too.
#include "engine/core/Component.h"
#include "engine/core/World.h"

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
    using TransformFactory =
        std::function<SceneObject&(World& world, std::string name, SceneObject* parent, const nlohmann::json& fields)>;
    struct TransformType {
        TransformFactory create;
        std::function<bool(const Transform&)> isA;  // the object's transform is of this type
        bool inherit = false;
    };

    template <typename T>
    void RegisterTransform(std::string typeName, bool inherit = false) {
        static_assert(std::is_base_of_v<Transform, T>, "RegisterTransform<T>: T must derive from engine::Transform");
        TransformType type;
        type.create = [](World& world, std::string name, SceneObject* parent, const nlohmann::json& fields) -> SceneObject& {
            SceneObject& object = world.CreateObject<T>(std::move(name), parent);
            if constexpr (requires(T& t) { t.Load(fields); }) static_cast<T&>(object.transform()).Load(fields);
            return object;
        };
        type.isA = [](const Transform& t) { return dynamic_cast<const T*>(&t) != nullptr; };
        type.inherit = inherit;
        transforms_[std::move(typeName)] = std::move(type);
    }
    // The transform type of that name, or nullptr.
    const TransformType* FindTransform(std::string_view typeName) const;
    // The inheriting transform type the given parent transform has, or nullptr.
    const TransformType* InheritedTransform(const Transform& parent) const;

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
    std::map<std::string, TransformType, std::less<>> transforms_;
};

}  // namespace engine
