#pragma once
// A scene singleton bound to an object placed in the scene: Instance() finds it and never
// creates one. A missing one logs "[SingletonMono][T] must be added to scene before run!
// Instance=null" and yields nullptr; callers cope with that. Lives with its scene.
#include "game/framework/helpers/ASingletonMono.h"

namespace game {

template <class T>
class SingletonBind : public ASingletonMono<T> {
public:
    static T* Instance() {
        if (T* current = ASingletonMono<T>::Registered()) return current;
        engine::World* world = engine::World::TryCurrent();
        T* found = world ? world->FindObjectOfType<T>() : nullptr;
        if (found != nullptr) ASingletonMono<T>::Register(found);
        else Varnoc::Logs::LogError(ASingletonMono<T>::Prefix() + "] must be added to scene before run! Instance=null", true);
        return found;
    }

protected:
    void OnAwake() override {}
};

}  // namespace game
