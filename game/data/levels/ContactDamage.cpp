/*
 * Keeps one repeating task per touching object, keyed by object id. BeginContact lands the first
 * hit and then starts the task; exit, Remove or disabling stops it. Listen has to run first,
 * because listening_ starts false and no task starts without it.
 */
#include "game/data/levels/ContactDamage.h"

#include "engine/core/SceneObject.h"
#include "game/data/core/ITakeDamage.h"

namespace game {

void ContactDamage::Listen() {
    Remove();
    canDamage = true;
    listening_ = true;
}

void ContactDamage::Remove() {
    for (auto& [id, task] : contacts_) task.Stop();
    contacts_.clear();
    listening_ = false;
}

void ContactDamage::OnDisable() { Remove(); }

bool ContactDamage::Touching(const engine::SceneObject& other) const { return contacts_.count(other.id()) > 0; }

void ContactDamage::OnTriggerExit2D(engine::SceneObject& other) {
    auto it = contacts_.find(other.id());
    if (it == contacts_.end()) return;
    it->second.Stop();
    contacts_.erase(it);
}

void ContactDamage::BeginContact(engine::SceneObject& other) {
    const engine::ObjectId id = other.id();
    // For a new id operator[] adds an entry before the hit, so the lookup after it can tell
    // whether the contact survived.
    contacts_[id].Stop();
    if (canDamage) {
        if (auto* receiver = other.GetComponent<ITakeDamage>()) Hit(*receiver);
    }
    // Hit may run Remove, which empties contacts_, so the entry is searched for again and not held
    // across the call.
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
