#pragma once
// A scene singleton found in the scene or created on demand: Instance() returns the registered
// instance, else the first active one in the loaded scenes, else a new object named after T
// carrying a new T (which registers itself and runs OnAwake). Lives with its scene.
#include "game/framework/helpers/ASingletonMono.h"

namespace game {

template <class T>
class SingletonFree : public ASingletonMono<T> {
public:
    static T* Instance() {
        if (T* current = ASingletonMono<T>::Registered()) return current;
        engine::World* world = engine::World::TryCurrent();
        if (world == nullptr) return nullptr;
        if (T* found = world->FindObjectOfType<T>()) {
            ASingletonMono<T>::Register(found);
            return found;
        }
        engine::SceneObject& holder = world->CreateObject(std::string(TypeName<T>()));
        T& created = holder.AddComponent<T>();
        if (ASingletonMono<T>::Registered() == nullptr) ASingletonMono<T>::Register(&created);
        return ASingletonMono<T>::Registered();
    }

protected:
    void OnAwake() override {}
};

}  // namespace game
