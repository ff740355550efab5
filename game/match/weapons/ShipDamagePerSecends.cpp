#include "game/match/weapons/ShipDamagePerSecends.h"

#include "engine/core/SceneObject.h"
#include "game/data/ITakeDamage.h"
#include "game/framework/Logs.h"

namespace game {

void ShipDamagePerSecends::Initialize(Callback onDamage, float damage, EnumDefine::TypeGetDamage type) {
    Remove();
    onDamage_ = std::move(onDamage);
    baseDamage = damage;
    typeGetDamage = type;
    canDamage = true;
    listening_ = true;
}

void ShipDamagePerSecends::Remove() {
    for (auto& [id, task] : obInside_) task.Stop();
    obInside_.clear();
    listening_ = false;
}

void ShipDamagePerSecends::OnDisable() { Remove(); }

void ShipDamagePerSecends::OnTriggerEnter2D(engine::SceneObject& other) {
    if (!listening_ || !gameObject().activeInHierarchy() || !other.activeInHierarchy()) return;
    if (other.CompareTag("Player")) return;
    if (obInside_.count(other.id()) > 0) {
        Logs::LogError("Check login here: Tại sao lại có trùng");
        return;
    }
    if (other.GetComponent<ITakeDamage>() == nullptr) return;
    // The first hit lands at once; a hit that recycles this source (Remove) ends the contact.
    const engine::ObjectId id = other.id();
    obInside_[id] = {};
    if (canDamage) {
        if (auto* receiver = other.GetComponent<ITakeDamage>()) ActiveDamage(*receiver);
    }
    auto it = obInside_.find(id);
    if (!listening_ || it == obInside_.end()) return;
    it->second = StartTask(TimeDamagePerSeconds(engine::Ref<engine::SceneObject>(other)));
}

void ShipDamagePerSecends::OnTriggerExit2D(engine::SceneObject& other) {
    auto it = obInside_.find(other.id());
    if (it == obInside_.end()) return;
    it->second.Stop();
    obInside_.erase(it);
}

void ShipDamagePerSecends::ActiveDamage(ITakeDamage& target) {
    target.TakeDamage(baseDamage, typeGetDamage);
    if (onDamage_) {
        Callback callback = onDamage_;  // the callback may re-initialise this source
        callback();
    }
}

engine::Task ShipDamagePerSecends::TimeDamagePerSeconds(engine::Ref<engine::SceneObject> target) {
    while (true) {
        co_await engine::Wait(1.0);
        engine::SceneObject* object = target.Get();
        if (object == nullptr || !object->activeInHierarchy()) co_return;
        if (canDamage && listening_) {
            if (auto* receiver = object->GetComponent<ITakeDamage>()) ActiveDamage(*receiver);
        }
    }
}

}  // namespace game
