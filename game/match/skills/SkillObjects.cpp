/*
 * Moves two pooled skill objects and sends them back when they are done. The pow is driven by a
 * timer started in Initialize, while the ball steers itself from its own position in Update and
 * ends by radius. Both leave damage to a ShipDamagePerSecends, which is told to stop before the
 * object goes.
 */
#include "game/match/skills/SkillObjects.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "game/framework/pools/PoolExtensions.h"
#include "game/match/weapons/ShipDamagePerSecends.h"

#include <cmath>
#include <numbers>

namespace game {

// ---- the pow ----

void PowBase::Initialize(float timeLive, float damage) {
    if (engine::Transform* part = tf_.Get()) part->SetLocalPosition({});
    if (ShipDamagePerSecends* hits = damagePerSecends_.Get())
        hits->Initialize([this] { SpawFxHit(); }, damage, EnumDefine::TypeGetDamage::Normal);
    // A pooled pow may still hold the timer of an earlier use, which would recycle it too soon.
    life_.Stop();
    life_ = StartTask(Life(timeLive));
}

engine::Task PowBase::Life(float seconds) {
    co_await engine::WaitRealtime(seconds);
    Remove();
}

void PowBase::Update() {
    const float dt = time().deltaTime();
    transform().Rotate(speedRotate * dt);
    if (engine::Transform* part = tf_.Get()) {
        engine::Vec3 p = part->localPosition();
        p.y += speedRadius * dt;
        part->SetLocalPosition(p);
    }
}

void PowBase::SpawFxHit() {
    engine::Transform* part = tf_.Get();
    if (fxHit.empty() || part == nullptr) return;
    PoolExtensions::Spawn(fxHit, part->position());
}

void PowBase::Remove() {
    life_.Stop();
    if (ShipDamagePerSecends* hits = damagePerSecends_.Get()) hits->Remove();
    PoolExtensions::Recycle(gameObject());
}

// ---- the orbiting ball ----

ShipBulletBase& BulletBallAround::Initialized(float maxR, float minR, float speedR, float speedA, float scale,
                                              bool loops) {
    parentTrans = transform().parent();
    maxRadius = maxR;
    minRadius = minR;
    speedRadius = speedR;
    speedAngle = speedA;
    loop = loops;
    transform().SetLocalScale({scale, scale, scale});
    return ShipBulletNormal::Initialized();
}

void BulletBallAround::Update() {
    const float dt = time().deltaTime();
    // Local positions are about the centre (the parent), which neither turns nor scales.
    engine::Vec3 p = transform().localPosition();
    // Degrees per second become radians for this frame: 90 at a dt of 0.1 is 9 degrees, about
    // 0.157.
    const float a = speedAngle * dt * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(a), s = std::sin(a);
    p = {p.x * c - p.y * s, p.x * s + p.y * c, p.z};
    distance = std::sqrt(p.x * p.x + p.y * p.y);
    // A ball exactly on the centre has no direction, so it leaves upwards instead of dividing by
    // zero.
    const engine::Vec3 along = distance > 0.0f ? engine::Vec3{p.x / distance, p.y / distance, 0.0f} : engine::Vec3{0.0f, 1.0f, 0.0f};
    // The sign is forced, not flipped: a ball still outside maxRadius on the next frame keeps
    // moving inwards.
    if (distance > maxRadius) {
        speedRadius = -std::abs(speedRadius);
    } else if (distance < minRadius) {
        if (loop) {
            speedRadius = std::abs(speedRadius);
        } else {
            speedRadius = 0.0f;
            transform().SetLocalScale({0.0f, 0.0f, 0.0f});
            if (ShipDamagePerSecends* hits = damagePerSecends()) hits->Remove();
            // RecycleBullet does nothing in this class, so Remove has to end the ball.
            Remove();
            return;
        }
    }
    transform().SetLocalPosition(p + along * (speedRadius * dt));
}

}  // namespace game
