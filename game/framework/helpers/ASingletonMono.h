#pragma once
// The shared base of the scene singletons: a component that registers itself as the one
// instance of T when its object wakes up. Derive through one of the kinds, never directly:
//
//     SingletonBind<T>             found in the scene only (error line when missing)
//     SingletonFree<T>             found in the scene, else created on a new object named T
//     SingletonResourcesPrefab<T>  built from the template "Prefabs/T/T"
//     ...Alive<T>                  the same, and the object survives scene loads
//
//     class ManagerGame : public SingletonFreeAlive<ManagerGame> {
//     protected:
//         void OnAwake() override { ... }      // runs once the instance has registered
//     };
//     ManagerGame::Instance()->...;
//
// Registration (Awake): the first instance registers; a second one logs, destroys its whole
// object at once and never runs OnAwake. An Alive kind then marks its object to survive scene
// loads. The destroy hook unregisters only the registered instance, so a destroyed duplicate
// never takes the live one's place away. The registration is a Ref: it reads as unset once the
// instance is destroyed, and in a new World.
//
// Use OnAwake instead of Awake (Awake is taken by the registration). Main thread only.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "game/framework/helpers/TypeName.h"
#include "game/framework/Varnoc/Logs.h"

#include <string>

namespace game {

template <class T>
class ASingletonMono : public engine::Component {
public:
    // True while an instance is registered (a destroyed one counts as unset).
    static bool Initialized() { return instance_.Get() != nullptr; }

    // True: the object survives scene loads once it registers.
    virtual bool KeepAlive() const { return false; }
    // Brings a freshly acquired instance up; start-up code calls it.
    virtual void Preload() {}

    void Awake() final {
        T* current = instance_.Get();
        if (current == nullptr) {
            instance_ = static_cast<T*>(this);
        } else if (current != this) {
            Varnoc::Logs::Log(Prefix() + "] Initialized multiple times", Varnoc::Logs::Settings::CoreLogEnable,
                              Varnoc::Logs::Color::Red);
            world().DestroyImmediate(gameObject());
            return;
        }
        if (KeepAlive()) world().DontDestroyOnLoad(gameObject());
        Varnoc::Logs::Log(Prefix() + "] Initialized. KeepAlive=" + (KeepAlive() ? "True" : "False"),
                          Varnoc::Logs::Settings::CoreLogEnable, Varnoc::Logs::Color::Green);
        OnAwake();
    }

    // Subclasses that override this call the base.
    void OnDestroy() override {
        if (instance_.Get() == this) instance_.Reset();
        Varnoc::Logs::Log(Prefix() + "] Destroyed.", Varnoc::Logs::Settings::CoreLogEnable,
                          Varnoc::Logs::Color::Green);
    }

protected:
    ASingletonMono() = default;

    // Runs once the instance has registered.
    virtual void OnAwake() = 0;

    static std::string Prefix() { return std::string("[SingletonMono][") + std::string(TypeName<T>()); }

    // The registered instance, or nullptr.
    static T* Registered() { return instance_.Get(); }
    static void Register(T* instance) { instance_ = instance; }

private:
    // The one instance of T; the registry of a process-wide service by design.
    inline static engine::Ref<T> instance_;
};

}  // namespace game
