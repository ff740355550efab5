/*
 * Forwards pool calls to the PoolManager instance and holds no state of its own. The shorter Spawn
 * forms fill in defaults and meet in the full form, which is where the manager is looked up.
 * Without a manager, spawning returns nullptr and the other calls do nothing.
 */
#include "game/framework/pools/PoolExtensions.h"

#include "engine/core/SceneObject.h"

namespace game {

void PoolExtensions::RegisterPool(std::string_view templatePath, int initialPoolSize) {
    if (PoolManager* pools = PoolManager::Instance()) pools->RegisterPool(templatePath, initialPoolSize);
}

void PoolExtensions::UnRegisterPool(std::string_view templatePath) {
    if (PoolManager* pools = PoolManager::Instance()) pools->UnRegisterPool(templatePath);
}

engine::SceneObject* PoolExtensions::Spawn(std::string_view templatePath, engine::Transform* parent,
                                           engine::Vec3 position, engine::Vec3 scale, float rotation,
                                           bool registerPoolIfNeed) {
    PoolManager* pools = PoolManager::Instance();
    return pools ? pools->Spawn(templatePath, parent, position, scale, rotation, registerPoolIfNeed) : nullptr;
}

engine::SceneObject* PoolExtensions::Spawn(std::string_view templatePath, engine::Transform* parent,
                                           engine::Vec3 position, bool registerPoolIfNeed) {
    // Six arguments match only the full overload, so this does not call itself.
    return Spawn(templatePath, parent, position, kOne, 0.0f, registerPoolIfNeed);
}

engine::SceneObject* PoolExtensions::Spawn(std::string_view templatePath, engine::Transform* parent,
                                           bool registerPoolIfNeed) {
    return Spawn(templatePath, parent, engine::Vec3{}, kOne, 0.0f, registerPoolIfNeed);
}

engine::SceneObject* PoolExtensions::Spawn(std::string_view templatePath, engine::Vec3 position,
                                           bool registerPoolIfNeed) {
    // The null parent leaves the copy outside any other object's hierarchy.
    return Spawn(templatePath, nullptr, position, kOne, 0.0f, registerPoolIfNeed);
}

// Without a manager the copy stays as it is, still active and in place.
void PoolExtensions::Recycle(engine::SceneObject& copy) {
    if (PoolManager* pools = PoolManager::Instance()) pools->Recycle(copy);
}

// Gives back the whole object that carries the component, with everything else on it.
void PoolExtensions::Recycle(engine::Component& component) { Recycle(component.gameObject()); }

}  // namespace game
