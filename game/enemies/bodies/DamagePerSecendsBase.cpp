/*
 * Narrows trigger contacts to enabled, listening damage sources and player objects that can take
 * damage, then leaves the contact to ContactDamage; Hit supplies the amount and type that
 * Initialize stored.
 */
#include "game/enemies/bodies/DamagePerSecendsBase.h"

#include "engine/core/SceneObject.h"
#include "game/data/core/ITakeDamage.h"

namespace game {

void DamagePerSecendsBase::Initialize(float baseDamage, EnumDefine::TypeGetDamage typeGetDamage) {
    Listen();
    baseDamage_ = baseDamage;
    type_ = typeGetDamage;
}

void DamagePerSecendsBase::OnTriggerEnter2D(engine::SceneObject& other) {
    if (!Listening() || !isActiveAndEnabled() || !other.CompareTag("Player")) return;
    if (other.GetComponent<ITakeDamage>() == nullptr) return;
    BeginContact(other);
}

void DamagePerSecendsBase::Hit(ITakeDamage& target) { target.TakeDamage(baseDamage_, type_); }

}  // namespace game
