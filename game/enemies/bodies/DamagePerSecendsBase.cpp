#include "game/enemies/bodies/DamagePerSecendsBase.h"

#include "engine/core/SceneObject.h"
#include "game/data/ITakeDamage.h"

namespace game {

void DamagePerSecendsBase::Initialize(float baseDamage, EnumDefine::TypeGetDamage typeGetDamage) {
    Remove();
    baseDamage_ = baseDamage;
    type_ = typeGetDamage;
    canDamage = true;
    listening_ = true;
}

void DamagePerSecendsBase::Remove() {
    for (auto& [id, task] : contacts_) task.Stop();
    contacts_.clear();
    listening_ = false;
}

void DamagePerSecendsBase::OnTriggerEnter2D(engine::SceneObject& other) {
    if (!listening_ || !isActiveAndEnabled() || !other.CompareTag("Player")) return;
    if (other.GetComponent<ITakeDamage>() == nullptr) return;
    auto& slot = contacts_[other.id()];
    slot.Stop();
    slot = StartTask(Hurt(engine::Ref<engine::SceneObject>(other)));
}

void DamagePerSecendsBase::OnTriggerExit2D(engine::SceneObject& other) {
    auto it = contacts_.find(other.id());
    if (it == contacts_.end()) return;
    it->second.Stop();
    contacts_.erase(it);
}

void DamagePerSecendsBase::OnDisable() { Remove(); }

engine::Task DamagePerSecendsBase::Hurt(engine::Ref<engine::SceneObject> other) {
    while (true) {
        engine::SceneObject* target = other.Get();
        if (target == nullptr || !target->activeInHierarchy()) co_return;
        if (canDamage) {
            if (auto* receiver = target->GetComponent<ITakeDamage>()) receiver->TakeDamage(baseDamage_, type_);
        }
        co_await engine::Wait(1.0);
    }
}

}  // namespace game
