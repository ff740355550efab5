/*
 * Steers a homing rocket on top of BulletBase. Active starts a timer that picks the first target,
 * Update bends the velocity toward that target and then hands the frame to the base, and a trigger
 * contact deals the damage and recycles the rocket. The target reference is shared between the
 * timer, which fills it, and Update, which replaces it once it is dead.
 */
#include "game/match/weapons/BulletRocket.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "game/data/core/ITakeDamage.h"
#include "game/enemies/bodies/EnemyBase.h"
#include "game/enemies/waves/ManagerEnemies.h"
#include "game/match/weapons/ShipBulletNormal.h"

#include <algorithm>

namespace game {

namespace {
engine::Transform* Closest() {
    ManagerEnemies* enemies = ManagerEnemies::Current();
    return enemies != nullptr ? enemies->GetEnemyClose() : nullptr;
}
}  // namespace

void BulletRocket::Init() {
    enemyTarget.Reset();
    BulletBase::Init();
}

void BulletRocket::Active() {
    BulletBase::Active();
    // A pooled rocket can be activated again, so a wait left from its earlier flight must not set
    // the target early.
    lock_.Stop();
    lock_ = StartTask([](BulletRocket* self) -> engine::Task {
        co_await engine::WaitRealtime(kLockDelay);
        self->enemyTarget = Closest();
    }(this));
}

void BulletRocket::OnDisable() { lock_.Stop(); }

bool BulletRocket::TargetLive(const engine::Transform* target) {
    if (target == nullptr || !target->gameObject().activeInHierarchy()) return false;
    for (const engine::Transform* t = target; t != nullptr; t = t->parent())
        if (const EnemyBase* body = t->GetComponent<EnemyBase>()) return body->IsLive;
    return false;
}

void BulletRocket::Update() {
    if (enemyTarget) {
        if (!TargetLive(enemyTarget.Get())) {
            enemyTarget = Closest();
            // The target is now empty, so later frames skip the steering and go straight to the
            // base update.
            if (!enemyTarget) return;  // nobody to chase this frame
        }
        const engine::Vec3 to = enemyTarget.Get()->position() - transform().position();
        const engine::Vec2 unit = engine::Vec2{to.x, to.y}.Normalized();
        // A 0.1 s frame gives k = 0.2; from 0.5 s on it stays at 1, so the blend cannot overshoot
        // the target direction.
        const float k = std::clamp(kTurn * time().deltaTime(), 0.0f, 1.0f);
        direction = direction + (unit - direction) * k;
        SetVelocity(direction.Normalized() * speed);
    }
    BulletBase::Update();
}

void BulletRocket::OnTriggerEnter2D(engine::SceneObject& other) {
    // An inactive rocket is already recycled, and a late contact must not deal damage or recycle
    // it twice.
    if (!gameObject().activeInHierarchy() || !TaggedEnemy(other)) return;
    if (auto* receiver = other.GetComponent<ITakeDamage>()) receiver->TakeDamage(dame, EnumDefine::TypeGetDamage::Normal);
    RecycleBullet();
}

}  // namespace game
