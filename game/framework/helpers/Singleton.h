#pragma once
// A plain (non-scene) singleton, created on the first Instance() and kept until Dispose():
//
//     class EventDispatcher : public Singleton<EventDispatcher> {
//     protected:
//         void Initialize() override { ... }   // runs once, after the instance is registered
//     };
//
// T needs a public parameterless constructor. The instance is registered before Initialize
// runs, so Initialize may use Instance() of its own type. Dispose() runs OnDispose and then
// releases the instance (a second Dispose does nothing). Main thread only.
#include "game/framework/helpers/TypeName.h"
#include "game/framework/Varnoc/Logs.h"

#include <memory>
#include <string>

namespace game {

template <class T>
class Singleton {
public:
    virtual ~Singleton() = default;
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

    static T* Instance() {
        if (!instance_) {
            instance_ = std::make_unique<T>();
            T* created = instance_.get();
            static_cast<Singleton*>(created)->Initialize();
            Varnoc::Logs::Log(std::string("[Singleton][") + std::string(TypeName<T>()) + "] Initialized",
                              Varnoc::Logs::Settings::CoreLogEnable, Varnoc::Logs::Color::Green);
            return created;
        }
        return instance_.get();
    }
    static bool Initialized() { return instance_ != nullptr; }

    // Releases the instance (it is destroyed on return): OnDispose first. Nothing when none is set.
    static void Dispose() {
        if (!instance_) return;
        static_cast<Singleton*>(instance_.get())->OnDispose();
        std::unique_ptr<T> released = std::move(instance_);
        Varnoc::Logs::Log(std::string("[Singleton][") + std::string(TypeName<T>()) + "] Destroyed.",
                          Varnoc::Logs::Settings::CoreLogEnable, Varnoc::Logs::Color::Green);
    }

    // Brings a freshly acquired instance up; start-up code calls it.
    virtual void Preload() {}

protected:
    Singleton() = default;
    virtual void Initialize() {}
    virtual void OnDispose() {}

private:
    // The one instance of T; a process-wide service by design.
    inline static std::unique_ptr<T> instance_;
};

}  // namespace game
