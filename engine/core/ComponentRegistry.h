#pragma once
// ComponentRegistry: makes components by type name for templates (world.components()).
//
//     registry.Register<SpriteRenderer>("SpriteRenderer");
//     ZX_REGISTER_COMPONENTS(registry, Image, Text, Button);   // each under its own name
//
// T must derive from Component and be default constructible. Its template fields are the
// ones it declares (ZX_COMPONENT_FIELDS, engine/core/ComponentFields.h), read before the
// component is attached, so Awake sees them; keys that are missing keep T's defaults and a
// key T does not declare is an error. A hand loader `void LoadFields(engine::FieldReader&)`
// runs after the declared fields; a LoadFields of another shape, or the old
// `Load(const nlohmann::json&)`, does not compile.
//
// Transform types (the UI's RectTransform) are registered with RegisterTransform: a
// template object that lists one among its components is created with it as its
// transform (filled from its fields) instead of a plain Transform. With inherit set, the
// children of such an object that list no transform type get one too.
#include "engine/core/Component.h"
#include "engine/core/ComponentFields.h"
#include "engine/core/World.h"
#include "engine/core/RegisterNamed.h"
#include "engine/json/FieldMacros.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// Registers each listed component type under its own (unqualified) name, in order.
#define ZX_REGISTER_COMPONENTS(registry, ...) ZX_REGISTER_NAMED(registry, __VA_ARGS__)

namespace engine {

class SceneObject;

class ComponentRegistry {
public:
    // Reads the fields of a T: declared fields, then the hand loader, then the unknown-key
    // check and OnLoaded.
    template <typename T>
    static void ReadFields(T& component, FieldReader& fields) {
        static_assert(!requires { static_cast<void (T::*)(const nlohmann::json&)>(&T::Load); },
                      "Load(const nlohmann::json&) is no longer called: declare the fields with "
                      "ZX_COMPONENT_FIELDS, or read by hand in `void LoadFields(engine::FieldReader&)` "
                      "(engine/README.md)");
        static_assert(requires { &T::LoadFields; } &&
                          std::is_invocable_r_v<void, decltype(&T::LoadFields), T&, FieldReader&>,
                      "a hand loader must be one public `void LoadFields(engine::FieldReader&)`");
        component.ZxVisitComponentFields(fields);
        // A component that is also a JSON record (ZX_RECORD_FIELDS) reads its record fields too.
        if constexpr (JsonRecord<T>) ZxVisitFields(component, fields);
        component.LoadFields(fields);
        fields.CheckUnknownKeys();
        static_cast<Component&>(component).OnLoaded();
    }

    struct Type {
        std::function<std::unique_ptr<Component>()> make;
        std::function<void(Component&, FieldReader&)> read;
        std::function<bool(const Component&)> isA;
    };

    template <typename T>
    void Register(std::string typeName) {
        static_assert(std::is_base_of_v<Component, T>, "Register<T>: T must derive from engine::Component");
        Type type;
        type.make = []() -> std::unique_ptr<Component> {
            auto c = std::make_unique<T>();
            c->frameHooks_ = Component::FrameHooksOf<T>();
            return c;
        };
        type.read = [](Component& c, FieldReader& fields) { ReadFields(static_cast<T&>(c), fields); };
        type.isA = [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; };
        types_[std::move(typeName)] = std::move(type);
    }

    // Registers a type made by a factory of one's own (tests hand state to what they make); its
    // fields are T's, read as Register<T> reads them.
    template <typename T>
    void Add(std::string typeName, std::function<std::unique_ptr<T>()> make) {
        static_assert(std::is_base_of_v<Component, T>, "Add<T>: T must derive from engine::Component");
        Type type;
        type.make = [make = std::move(make)]() -> std::unique_ptr<Component> { return make(); };
        type.read = [](Component& c, FieldReader& fields) { ReadFields(static_cast<T&>(c), fields); };
        type.isA = [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; };
        types_[std::move(typeName)] = std::move(type);
    }

    using TransformFactory = std::function<SceneObject&(World& world, std::string name, SceneObject* parent)>;
    struct TransformType {
        TransformFactory create;
        std::function<void(Transform&, FieldReader&)> read;
        std::function<bool(const Transform&)> isA;  // the object's transform is of this type
        bool inherit = false;
    };

    template <typename T>
    void RegisterTransform(std::string typeName, bool inherit = false) {
        static_assert(std::is_base_of_v<Transform, T>, "RegisterTransform<T>: T must derive from engine::Transform");
        TransformType type;
        type.create = [](World& world, std::string name, SceneObject* parent) -> SceneObject& {
            return world.CreateObject<T>(std::move(name), parent);
        };
        type.read = [](Transform& t, FieldReader& fields) { ReadFields(static_cast<T&>(t), fields); };
        type.isA = [](const Transform& t) { return dynamic_cast<const T*>(&t) != nullptr; };
        type.inherit = inherit;
        transforms_[std::move(typeName)] = std::move(type);
    }
    // The transform type of that name, or nullptr.
    const TransformType* FindTransform(std::string_view typeName) const;
    // The inheriting transform type the given parent transform has, or nullptr.
    const TransformType* InheritedTransform(const Transform& parent) const;
    // The component type of that name, or nullptr.
    const Type* Find(std::string_view typeName) const;

    bool Contains(std::string_view typeName) const;
    std::vector<std::string> TypeNames() const;
    // Makes a component filled from its fields; nullptr for an unknown type.
    std::unique_ptr<Component> Make(std::string_view typeName, FieldReader& fields) const;
    // Makes it and attaches it to the object; nullptr for an unknown type.
    Component* Create(std::string_view typeName, SceneObject& object, FieldReader& fields) const;

    // Forgets every type (tests start from an empty registry).
    void Clear();

private:
    std::map<std::string, Type, std::less<>> types_;
    std::map<std::string, TransformType, std::less<>> transforms_;
};

}  // namespace engine
