/*
 * Keeps the popup stack's object across scene loads and switches its lock overlay, which starts
 * hidden; without an overlay object, locking does nothing.
 */
#include "game/framework/pages/HUDPopup.h"

#include "game/framework/helpers/UiPath.h"

namespace game {

void HUDPopup::LockBehavior(bool isLock) {
    if (engine::SceneObject* lock = goLockBehavior_.Get()) lock->SetActive(isLock);
}

void HUDPopup::Awake() {
    // Must come before the base Awake, which destroys the object of a duplicate stack at once.
    world().DontDestroyOnLoad(gameObject());
    HUDSingleton<HUDPopup>::Awake();
}

void HUDPopup::Start() {
    HUD::Start();
    LockBehavior(false);
}

}  // namespace game
