#pragma once
// HUDSingleton<T>: a page stack that is the one stack of its class in the scene (the loader,
// home and battle stacks, the popup layer).
//
//     class UIHomeManager : public game::HUDSingleton<UIHomeManager> { ... };
//     UIHomeManager::Instance()->Show<ShopPage>();
//
// Instance() returns the stored stack, else the first active T in the loaded scenes; with
// none it logs "[SINGLETON] Không tìm thấy class {0} trong cảnh!" and returns nullptr. A
// second stack of the class logs "[SINGLETON] Có nhiều hơn một thể hiện của class {0} trong
// cảnh!" when it wakes and destroys its object. Destroying a stack clears the stored one; the
// next Instance() finds a remaining stack again.
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "game/framework/pages/HUD.h"
#include "game/framework/helpers/TypeName.h"
#include "game/framework/Varnoc/Logs.h"

#include <string>

namespace game {

template <class T>
class HUDSingleton : public HUD {
public:
    static T* Instance() {
        if (T* stored = instance_.Get()) return stored;
        engine::World* world = engine::World::TryCurrent();
        T* found = world != nullptr ? world->FindObjectOfType<T>() : nullptr;
        if (found != nullptr) instance_ = found;
        else Varnoc::Logs::LogErrorFormat("[SINGLETON] Không tìm thấy class {0} trong cảnh!", std::string(TypeName<T>()));
        return found;
    }

protected:
    void Awake() override {
        T* stored = instance_.Get();
        if (stored == nullptr) {
            instance_ = static_cast<T*>(this);
        } else if (stored != this) {
            Varnoc::Logs::LogErrorFormat("[SINGLETON] Có nhiều hơn một thể hiện của class {0} trong cảnh!",
                                         std::string(TypeName<T>()));
            duplicate_ = true;
            world().DestroyImmediate(gameObject());
            return;
        }
        HUD::Awake();
    }
    void OnEnable() override {
        if (!duplicate_) HUD::OnEnable();
    }
    void OnDestroy() override {
        if (!duplicate_) HUD::OnDestroy();
        instance_.Reset();
    }
    std::string StackName() const override { return std::string(TypeName<T>()); }

private:
    bool duplicate_ = false;
    // The one stack of class T; the registry of a process-wide service by design.
    inline static engine::Ref<T> instance_;
};

}  // namespace game
