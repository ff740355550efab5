/*
 * Carries a hostile body through one life: OnCreate copies the stats row and finds the links once,
 * InitializeScaleHp makes the body live, TakeDamage lowers its HP, and EnemyDie ends the life
 * through FinishDeath. IsLive is the gate that keeps a death from running twice. Since the object
 * returns to a pool, whatever a death stops has to be started again by the next InitializeScaleHp.
 */
#include "game/enemies/bodies/EnemyBase.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/fx/components/ParticleSystem.h"
#include "game/data/core/IBattleSide.h"
#include "game/data/core/StructDefine.h"
#include "game/enemies/bodies/EnemyCollider2D.h"
#include "game/enemies/bodies/EnemyStats.h"
#include "game/enemies/movement/EnemyMoveBase.h"
#include "game/enemies/waves/ManagerEnemies.h"
#include "game/framework/events/EventDispatcher.h"
#include "game/framework/pools/PoolExtensions.h"

namespace game {

EnemyMoveBase* EnemyBase::eMove() const { return eMove_.Get(); }
EnemyCollider2D* EnemyBase::enemyCol2D() const { return enemyCol2D_.Get(); }

const EnemyData* EnemyBase::StatsRow() const { return EnemyStats::Enemy(ID); }

void EnemyBase::OnCreate() {
    // A copy, so changes to this body's enemyData leave the shared row alone; without a row the
    // defaults stay.
    if (const EnemyData* row = StatsRow()) enemyData = *row;
    eMove_ = GetComponent<EnemyMoveBase>();
    enemyCol2D_ = gameObject().GetComponentInChildren<EnemyCollider2D>(true);
}

void EnemyBase::InitializeScaleHp(float scaleHp) {
    curHP = totalHP = scaleHp;
    if (scaleHp < enemyData.MinHp) curHP = enemyData.MinHp;
    IsLive = true;
    // The last death stopped the contact damage, so the collider is bound anew for each life.
    if (EnemyCollider2D* collider = enemyCol2D()) collider->Init(*this);
}

void EnemyBase::TakeDamage(float damage, EnumDefine::TypeGetDamage typeGetDamage) {
    using TypeGetDamage = EnumDefine::TypeGetDamage;
    // Percent damage is a fraction of the total, not of what is left: 0.25 on a totalHP of 200
    // takes 50.
    if (typeGetDamage == TypeGetDamage::Percent) damage = totalHP * damage;
    // A rocket kills a Normal enemy whatever its HP; other types go on to lose the damage as
    // usual.
    if (typeGetDamage == TypeGetDamage::Rocket && enemyData.enemyType == EnumDefine::EnemyType::Normal) {
        EnemyDie(true);
        return;
    }
    curHP -= damage;
    if (curHP <= 0.0f && IsLive) EnemyDie(true);
}

void EnemyBase::SpawnDieEffect() { SpawnDieEffectAt(transform().position()); }

void EnemyBase::SpawnDieEffectAt(engine::Vec3 position) {
    if (!psDie.empty()) {
        if (engine::SceneObject* effect = PoolExtensions::Spawn(psDie, position)) {
            if (auto* particles = effect->GetComponentInChildren<engine::ParticleSystem>()) particles->Play();
        }
    }
    const auto type = enemyData.enemyType;
    if (type == EnumDefine::EnemyType::Boss || type == EnumDefine::EnemyType::MiniBoss) {
        if (IBattleSide* side = IBattleSide::Find()) side->ShakeCamera(1.0f);
    }
}

void EnemyBase::EnemyDie(bool effect) {
    if (!IsLive) return;
    FinishDeath(effect, transform().position());
}

void EnemyBase::FinishDeath(bool effect, engine::Vec3 position) {
    // Cleared before anything else, so an EnemyDie called from one of the steps below returns at
    // once.
    IsLive = false;
    EnemyMoveBase* mover = eMove();
    if (mover != nullptr) mover->OnEnemyDie();
    if (EnemyCollider2D* collider = enemyCol2D()) collider->OnEnemyDie();
    // Ended before the object goes back to the pool, so this life's sequence does not run on into
    // the next.
    MySequence.Kill();
    // Has to come before Recycle, because the effect is placed at the transform's current
    // position.
    if (effect) SpawnDieEffect();
    EventDispatcher::Instance()->Dispatch(
        StructDefine::EnemyDie{{position.x, position.y, position.z}, enemyData.enemyType, effect});
    PoolExtensions::Recycle(gameObject());
    // A path waiting for this enemy's arrival is released by its death.
    if (mover != nullptr) mover->SetMoveDone();
    // The manager is told last, with the position passed in, since the transform may no longer be
    // where the body died.
    if (ManagerEnemies* manager = ManagerEnemies::Current()) manager->EnemyDeath(position);
}

engine::Transform* EnemyBase::GetTransformColider() {
    if (EnemyCollider2D* collider = enemyCol2D()) return &collider->transform();
    return &transform();
}

void EnemyBase::SetBodyDamage(bool on) {
    if (EnemyCollider2D* collider = enemyCol2D()) collider->SetBodyDamage(on);
}

}  // namespace game
