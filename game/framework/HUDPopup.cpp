/*
 * Builds the popup layer: Load keeps the overlay's path, Awake resolves it, and Start begins
 * unlocked.
 */
#include "game/framework/HUDPopup.h"

#include "game/framework/UiPath.h"

namespace game {

void HUDPopup::LockBehavior(bool isLock) {
    if (engine::SceneObject* lock = goLockBehavior_.Get()) lock->SetActive(isLock);
}

void HUDPopup::Load(const nlohmann::json& fields) {
    HUD::Load(fields);
    UiPath::Read(fields, "goLockBehavior", goLockBehaviorPath_, "HUDPopup");
}

void HUDPopup::Awake() {
    world().DontDestroyOnLoad(gameObject());
    // Without a path, an overlay set through SetLockBehaviorObject stays in place.
    if (goLockBehaviorPath_) goLockBehavior_ = UiPath::Find(*this, *goLockBehaviorPath_, "HUDPopup", "goLockBehavior");
    HUDSingleton<HUDPopup>::Awake();
}

void HUDPopup::Start() {
    HUD::Start();
    // Hides an overlay left active in the template, which would otherwise block touches from the
    // start.
    LockBehavior(false);
}

}  // namespace game
