#include "game/data/levels/ContactDamage.h"

#include "engine/core/SceneObject.h"
#include "game/data/levels/Collider2DBase.h"
#include "game/data/core/ITakeDamage.h"

namespace game {

void ContactDamage::Listen(Collider2DBase* coll2D) {
    Remove();
    canDamage = true;
    listening_ = true;
    if (coll2D == nullptr) return;
    coll2D_ = coll2D;
    coll2D->AddTriggerEnterListener<IDamage>(this, &IDamage::OnEnterColliderDamage);
    coll2D->AddTriggerExitListener<IDamage>(this, &IDamage::OnExitColliderDamage);
}

Collider2DBase* ContactDamage::coll2D() const { return coll2D_.Get(); }

void ContactDamage::Remove() {
    if (Collider2DBase* coll = coll2D_.Get()) {
        coll->RemoveTriggerEnterListener<IDamage>(this, &IDamage::OnEnterColliderDamage);
        coll->RemoveTriggerExitListener<IDamage>(this, &IDamage::OnExitColliderDamage);
    }
    coll2D_ = nullptr;
    for (auto& [id, task] : contacts_) task.Stop();
    contacts_.clear();
    listening_ = false;
}

void ContactDamage::OnDisable() { Remove(); }

bool ContactDamage::Touching(const engine::SceneObject& other) const { return contacts_.count(other.id()) > 0; }

void ContactDamage::OnTriggerEnter2D(engine::SceneObject& other) {
    if (!coll2D_) OnEnterColliderDamage(other);
}

void ContactDamage::OnTriggerExit2D(engine::SceneObject& other) {
    if (!coll2D_) OnExitColliderDamage(other);
}

void ContactDamage::OnExitColliderDamage(engine::SceneObject& other) {
    auto it = contacts_.find(other.id());
    if (it == contacts_.end()) return;
    it->second.Stop();
    contacts_.erase(it);
}

void ContactDamage::BeginContact(engine::SceneObject& other) {
    const engine::ObjectId id = other.id();
    contacts_[id].Stop();
    if (canDamage) {
        if (auto* receiver = other.GetComponent<ITakeDamage>()) Hit(*receiver);
    }
    auto it = contacts_.find(id);
    if (!listening_ || it == contacts_.end()) return;
    it->second = StartTask(EverySecond(engine::Ref<engine::SceneObject>(other)));
}

engine::Task ContactDamage::EverySecond(engine::Ref<engine::SceneObject> target) {
    while (true) {
        co_await engine::Wait(1.0);
        engine::SceneObject* object = target.Get();
        if (object == nullptr || !object->activeInHierarchy()) co_return;
        if (canDamage && listening_) {
            if (auto* receiver = object->GetComponent<ITakeDamage>()) Hit(*receiver);
        }
    }
}

}  // namespace game
