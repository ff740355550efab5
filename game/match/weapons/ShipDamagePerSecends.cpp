/*
 * Decides which objects entering the trigger begin a contact, and turns each hit that arrives
 * through Hit into TakeDamage followed by the stored callback.
 */
#include "game/match/weapons/ShipDamagePerSecends.h"

#include "engine/core/SceneObject.h"
#include "game/data/core/ITakeDamage.h"
#include "game/framework/console/Logs.h"

namespace game {

void ShipDamagePerSecends::Initialize(Callback onDamage, float damage, EnumDefine::TypeGetDamage type) {
    Listen();
    onDamage_ = std::move(onDamage);
    baseDamage = damage;
    typeGetDamage = type;
}

void ShipDamagePerSecends::OnTriggerEnter2D(engine::SceneObject& other) {
    if (!Listening() || !gameObject().activeInHierarchy() || !other.activeInHierarchy()) return;
    if (other.CompareTag("Player")) return;
    if (Touching(other)) {
        Logs::LogError("Check login here: Tại sao lại có trùng");
        return;
    }
    if (other.GetComponent<ITakeDamage>() == nullptr) return;
    BeginContact(other);
}

void ShipDamagePerSecends::ActiveDamage(ITakeDamage& target) {
    // Damage and type are read at the moment of the hit, so SetDamage also changes later hits of a
    // contact already under way.
    target.TakeDamage(baseDamage, typeGetDamage);
    if (onDamage_) {
        Callback callback = onDamage_;  // the callback may re-initialise this source
        callback();
    }
}

}  // namespace game
