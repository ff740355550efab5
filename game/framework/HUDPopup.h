#pragma once
// HUDPopup: the popup layer, one page stack kept for the whole run (its object survives scene
// loads). Its lock overlay blocks every touch while it is shown:
//
//     HUDPopup::Instance()->LockBehavior(true);     // e.g. while an evolve animation plays
//
// Template fields: those of HUD, and goLockBehavior (child path of the full-screen overlay).
#include "game/framework/HUDSingleton.h"

namespace game {

class HUDPopup : public HUDSingleton<HUDPopup> {
public:
    void LockBehavior(bool isLock);
    engine::SceneObject* goLockBehavior() const { return goLockBehavior_.Get(); }
    void SetLockBehaviorObject(engine::SceneObject* object) { goLockBehavior_ = object; }

    void Load(const nlohmann::json& fields);

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Ref<engine::SceneObject> goLockBehavior_;
    std::optional<std::string> goLockBehaviorPath_;
};

}  // namespace game
