/*
 * Stands between the player's weapons and a hostile body: hits go in to the owning EnemyBase, and
 * contact damage goes out through a DamagePerSecendsBase. Awake finds both links, Init sets the
 * owner again for each life, and OnEnemyDie ends the contact damage.
 */
#include "game/enemies/bodies/EnemyCollider2D.h"

#include "engine/core/Transform.h"
#include "game/enemies/bodies/DamagePerSecendsBase.h"
#include "game/enemies/bodies/EnemyBase.h"

namespace game {

EnemyBase* EnemyCollider2D::enemyBase() const { return enemyBase_.Get(); }
DamagePerSecendsBase* EnemyCollider2D::damePerSec() const { return damePerSec_.Get(); }

void EnemyCollider2D::Awake() {
    Collider2DBase::Awake();
    damePerSec_ = GetComponent<DamagePerSecendsBase>();
    // Added when the template has none, so a body needs no authored damage component.
    if (!damePerSec_) damePerSec_ = gameObject().AddComponent<DamagePerSecendsBase>();
    // The search starts at this object itself and stops at the first EnemyBase; an owner already
    // set is kept.
    for (engine::Transform* t = &transform(); t != nullptr && !enemyBase_; t = t->parent())
        enemyBase_ = t->GetComponent<EnemyBase>();
}

void EnemyCollider2D::Init(EnemyBase& owner) {
    enemyBase_ = owner;
    if (DamagePerSecendsBase* damage = damePerSec_.Get())
        damage->Initialize(this, owner.GetEnemyData().BodyDam, EnumDefine::TypeGetDamage::Normal);
}

void EnemyCollider2D::TakeDamage(float damage, EnumDefine::TypeGetDamage typeGetDamage) {
    EnemyBase* owner = enemyBase_.Get();
    // Hits landing after the death, or without an owner, are dropped here.
    if (owner != nullptr && owner->IsLive) owner->TakeDamage(damage, typeGetDamage);
}

void EnemyCollider2D::OnEnemyDie() {
    if (DamagePerSecendsBase* damage = damePerSec_.Get()) damage->Remove();
}

bool EnemyCollider2D::GetIsLive() const {
    const EnemyBase* owner = enemyBase_.Get();
    return owner != nullptr && owner->IsLive;
}

void EnemyCollider2D::SetBodyDamage(bool on) {
    if (DamagePerSecendsBase* damage = damePerSec_.Get()) damage->canDamage = on;
}

}  // namespace game
