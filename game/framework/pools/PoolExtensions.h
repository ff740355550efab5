/*
 * Declares a static front to the pool in two matching families: plain Spawn overloads that return
 * the object, and templates that return one of its components. In both, the short overloads supply
 * the missing arguments and call the full one, which asks the manager. The templates are defined
 * here so that they can be instantiated for any component type.
 */
#pragma once
// The short forms of the object pool that game code calls; each goes to PoolManager::Instance().
//
//     auto* bullet = PoolExtensions::Spawn<ShipBullet>("Prefabs/Bullets/Bullet1", muzzle, true);
//     PoolExtensions::Recycle(*bullet);
//
// Unless given, the position is (0, 0, 0), the scale (1, 1, 1), the rotation 0 and the parent
// none; registerPoolIfNeed (default true) makes the template's pool on first use.
#include "engine/core/Math.h"
#include "game/framework/pools/PoolManager.h"

#include <string_view>

namespace engine {
class Component;
class SceneObject;
class Transform;
}  // namespace engine

namespace game {

class PoolExtensions {
public:
    // There is nothing to instantiate: the class has only static members.
    PoolExtensions() = delete;

    // initialPoolSize is the number of idle copies to reach, not the number to add: with 3 idle,
    // asking for 5 makes 2 more.
    static void RegisterPool(std::string_view templatePath, int initialPoolSize);
    // Copies still in play are recycled first and then destroyed together with the idle ones.
    static void UnRegisterPool(std::string_view templatePath);

    static engine::SceneObject* Spawn(std::string_view templatePath, engine::Transform* parent, engine::Vec3 position,
                                      engine::Vec3 scale, float rotation, bool registerPoolIfNeed = true);
    static engine::SceneObject* Spawn(std::string_view templatePath, engine::Transform* parent, engine::Vec3 position,
                                      bool registerPoolIfNeed = true);
    static engine::SceneObject* Spawn(std::string_view templatePath, engine::Transform* parent,
                                      bool registerPoolIfNeed = true);
    static engine::SceneObject* Spawn(std::string_view templatePath, engine::Vec3 position,
                                      bool registerPoolIfNeed = true);

    // T appears only in the return type, so it cannot be deduced and callers must name it; a call
    // without it picks the plain overloads above.
    template <class T>
    static T* Spawn(std::string_view templatePath, engine::Transform* parent, engine::Vec3 position,
                    engine::Vec3 scale, float rotation, bool registerPoolIfNeed = true) {
        PoolManager* pools = PoolManager::Instance();
        return pools ? pools->Spawn<T>(templatePath, parent, position, scale, rotation, registerPoolIfNeed) : nullptr;
    }
    template <class T>
    static T* Spawn(std::string_view templatePath, engine::Transform* parent, engine::Vec3 position,
                    bool registerPoolIfNeed = true) {
        return Spawn<T>(templatePath, parent, position, kOne, 0.0f, registerPoolIfNeed);
    }
    template <class T>
    static T* Spawn(std::string_view templatePath, engine::Transform* parent, bool registerPoolIfNeed = true) {
        return Spawn<T>(templatePath, parent, engine::Vec3{}, kOne, 0.0f, registerPoolIfNeed);
    }
    template <class T>
    static T* Spawn(std::string_view templatePath, engine::Vec3 position, bool registerPoolIfNeed = true) {
        // Spawn<T>(path, position) thus becomes the full call with no parent, scale (1, 1, 1) and
        // rotation 0.
        return Spawn<T>(templatePath, nullptr, position, kOne, 0.0f, registerPoolIfNeed);
    }

    static void Recycle(engine::SceneObject& copy);
    static void Recycle(engine::Component& component);

private:
    // Needed as the default scale because engine::Vec3{} is zero and would shrink the copy to
    // nothing.
    static constexpr engine::Vec3 kOne{1.0f, 1.0f, 1.0f};
};

}  // namespace game
