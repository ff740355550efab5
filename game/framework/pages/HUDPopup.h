#pragma once
// HUDPopup: the popup layer, one page stack kept for the whole run (its object survives scene
// loads). Its lock overlay blocks every touch while it is shown:
//
//     HUDPopup::Instance()->LockBehavior(true);     // e.g. while an evolve animation plays
//
// Template fields: those of HUD, and goLockBehavior (child path of the full-screen overlay).
#include "engine/core/FieldList.h"
#include "game/framework/pages/HUDSingleton.h"

namespace game {

class HUDPopup : public HUDSingleton<HUDPopup> {
public:
    void LockBehavior(bool isLock);
    engine::SceneObject* goLockBehavior() const { return goLockBehavior_.Get(); }
    void SetLockBehaviorObject(engine::SceneObject* object) { goLockBehavior_ = object; }

    template <class V>
    void ZxVisitComponentFields(V& visit) {
        HUDSingleton<HUDPopup>::ZxVisitComponentFields(visit);
        visit("goLockBehavior", goLockBehavior_);
    }

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Ref<engine::SceneObject> goLockBehavior_;
};

}  // namespace game
