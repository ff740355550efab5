#pragma once
// A scene singleton built from an object template: Instance() returns the registered instance,
// else instantiates "Prefabs/T/T" (T's name twice) and takes the copy's component T. A missing
// template logs "[SingletonMono][T] Wrong resources path: <path>!"; a copy without the component
// logs "[SingletonMono][T] Component not found in object: <path>!" and is destroyed. Both yield
// nullptr. Lives with its scene.
#include "game/framework/helpers/ASingletonMono.h"

#include "engine/core/TemplateLibrary.h"

namespace game {

template <class T>
class SingletonResourcesPrefab : public ASingletonMono<T> {
public:
    static std::string ResourcePath() {
        const std::string name(TypeName<T>());
        return "Prefabs/" + name + "/" + name;
    }

    static T* Instance() {
        if (T* current = ASingletonMono<T>::Registered()) return current;
        engine::World* world = engine::World::TryCurrent();
        if (world == nullptr) return nullptr;
        const std::string path = ResourcePath();
        engine::SceneObject* copy = world->templates().Instantiate(path);
        if (copy == nullptr) {
            Varnoc::Logs::LogError(ASingletonMono<T>::Prefix() + "] Wrong resources path: " + path + "!", true);
            return nullptr;
        }
        if (ASingletonMono<T>::Registered() == nullptr) {
            // Registered by its Awake unless the template keeps its root inactive.
            if (T* component = copy->GetComponent<T>()) ASingletonMono<T>::Register(component);
        }
        if (ASingletonMono<T>::Registered() == nullptr) {
            Varnoc::Logs::LogError(ASingletonMono<T>::Prefix() + "] Component not found in object: " + path + "!", true);
            world->DestroyImmediate(*copy);
            return nullptr;
        }
        return ASingletonMono<T>::Registered();
    }

protected:
    void OnAwake() override {}
};

}  // namespace game
