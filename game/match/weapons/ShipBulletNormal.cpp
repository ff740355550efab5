#include "game/match/weapons/ShipBulletNormal.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "game/enemies/bodies/EnemyBase.h"
#include "game/enemies/bullets/BulletAngles.h"
#include "game/enemies/waves/ManagerEnemies.h"
#include "game/match/camera/BattleView.h"
#include "game/match/weapons/ShipDamagePerSecends.h"
#include "game/framework/pools/PoolExtensions.h"

#include <cmath>

namespace game {

ShipBulletBase& ShipBulletBase::Initialized() {
    maxSize = BattleView::Half();
    return *this;
}

void ShipBulletBase::Remove() { PoolExtensions::Recycle(gameObject()); }

bool ShipBulletNormal::IsOutOfScene(engine::Vec3 p, engine::Vec2 half) {
    return std::abs(p.x) >= half.x + 0.5f || p.y >= half.y + 0.5f || p.y <= -2.0f - half.y;
}

ShipDamagePerSecends* ShipBulletNormal::damagePerSecends() const {
    if (ShipDamagePerSecends* own = coll2D_.Get()) return own;
    return GetComponent<ShipDamagePerSecends>();
}

ShipBulletBase& ShipBulletNormal::Initialized() {
    if (ShipDamagePerSecends* hits = damagePerSecends())
        hits->Initialize([this] { RecycleBullet(); }, damage, typeGetDamage);
    return ShipBulletBase::Initialized();
}

void ShipBulletNormal::SpawnExplosion() {
    if (!efExplosion.empty()) PoolExtensions::Spawn(efExplosion, transform().position());
}

void ShipBulletNormal::RecycleBullet() {
    SpawnExplosion();
    if (ShipDamagePerSecends* hits = damagePerSecends()) hits->Remove();
    Remove();
}

void ShipBulletNormal::FaceAlong(engine::Vec2 along) {
    if (along.SqrLength() <= 0.0f) return;
    transform().SetRotation(BulletAngles::FacingRotation(along));
}

void ShipBulletNormal::SetDirect(engine::Vec2 value) {
    direction = value.Normalized();
    FaceAlong(direction);
}

void ShipBulletNormal::SetDirect(float angle) { direction = BulletAngles::Direction(angle); }

bool ShipBulletNormal::CheckOutScene() {
    if (!IsOutOfScene(transform().position(), maxSize)) return false;
    if (ShipDamagePerSecends* hits = damagePerSecends()) hits->Remove();
    Remove();
    return true;
}

void ShipBulletNormal::Update() {
    const engine::Vec2 up = transform().up();
    transform().Translate(engine::Vec3{up.x, up.y, 0.0f} * (speedMovement * time().deltaTime()));
    CheckOutScene();
}

ShipBulletBase& ShipBullet07::Initialized() {
    startPosition = transform().position();
    speedAxisX = templateSpeedAxisX_;
    return ShipBulletNormal::Initialized();
}

void ShipBullet07::Update() {
    const float dt = time().deltaTime();
    engine::Vec3 p = transform().position();
    p.x += speedAxisX * dt;
    p.y += speedMovement * dt;
    p.z = 0.0f;
    transform().SetPosition(p);
    if (p.x > startPosition.x + distanceUpDown) speedAxisX = -std::abs(speedAxisX);
    else if (p.x < startPosition.x - distanceUpDown) speedAxisX = std::abs(speedAxisX);
    CheckOutScene();
}

ShipBulletBase& RocketFollow::Initialized() {
    enemyTarget.Reset();
    canTarget = false;
    arm_.Stop();
    arm_ = StartTask([](RocketFollow* self, float delay) -> engine::Task {
        co_await engine::WaitRealtime(delay);
        self->canTarget = true;
    }(this, timeDelayTarget));
    return ShipBulletNormal::Initialized();
}

bool RocketFollow::TargetAlive() const {
    engine::Transform* target = enemyTarget.Get();
    if (target == nullptr || !target->gameObject().activeInHierarchy()) return false;
    for (engine::Transform* t = target; t != nullptr; t = t->parent()) {
        if (const EnemyBase* body = t->gameObject().GetComponent<EnemyBase>()) return body->IsLive;
    }
    return false;
}

void RocketFollow::Update() {
    const float dt = time().deltaTime();
    if (canTarget) {
        if (!TargetAlive()) {
            enemyTarget.Reset();
            if (ManagerEnemies* enemies = ManagerEnemies::Current()) {
                if (engine::Transform* close = enemies->GetEnemyClose()) enemyTarget = close;
            }
        }
        if (engine::Transform* target = enemyTarget.Get()) {
            const engine::Vec3 to = target->position() - transform().position();
            direction = {to.x, to.y};
        }
    }
    const engine::Vec2 up = transform().up();
    const float k = std::min(1.0f, speedTarget * dt);
    const engine::Vec2 facing = up + (direction - up) * k;
    FaceAlong(facing);
    const engine::Vec2 along = transform().up();
    transform().Translate(engine::Vec3{along.x, along.y, 0.0f} * (10.0f * dt));
    CheckOutScene();
}

}  // namespace game
