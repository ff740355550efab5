/*
 * Moves the player's bullets and returns them to their pool. Initialized arms a bullet with the
 * view size and its hit component; after that either the Flight batch or the kind's own Update
 * moves it each frame and ends with CheckOutScene. A hit comes back through the callback into
 * RecycleBullet, which a kind may override. As objects are pooled, the Initialized overrides also
 * reset what the previous flight left behind.
 */
#include "game/match/weapons/ShipBulletNormal.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/components/Collider2D.h"
#include "engine/physics/components/Physics2DSystem.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "game/enemies/bodies/EnemyBase.h"
#include "game/enemies/bullets/BulletAngles.h"
#include "game/enemies/waves/ManagerEnemies.h"
#include "game/match/camera/BattleView.h"
#include "game/match/weapons/ShipDamagePerSecends.h"
#include "game/framework/pools/PoolExtensions.h"

#include "engine/core/UpdateBatch.h"
#include "engine/core/World.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>

namespace game {

// Runs the frame of the plain player bullets in the order they were enabled, loading the next
// ones a few places ahead (the component, then its object and transform).
class ShipBulletNormal::Flight final : public engine::UpdateBatch {
public:
    // Fetching is staged so that each step reads memory an earlier one has loaded: the component
    // 16 places ahead, its object 8 ahead, its transform 4 ahead. Empty places in the list are
    // skipped.
    void Run(engine::Component* const* members, std::size_t count) override {
        const float dt = engine::World::Current().time().deltaTime();
        constexpr std::size_t kAhead = 8;
        for (std::size_t i = 0; i < count; ++i) {
            if (i + 2 * kAhead < count) {
                if (const engine::Component* ahead = members[i + 2 * kAhead]) __builtin_prefetch(ahead);
            }
            if (i + kAhead < count) {
                if (const engine::Component* ahead = members[i + kAhead]) __builtin_prefetch(&ahead->gameObject());
            }
            if (i + kAhead / 2 < count) {
                if (const engine::Component* ahead = members[i + kAhead / 2]) ahead->transform().PrefetchMove();
            }
            // The cast relies on OnEnable joining only ShipBulletNormal kinds. Fly is not virtual,
            // so an Update override would not run from here.
            if (auto* bullet = static_cast<ShipBulletNormal*>(members[i])) bullet->Fly(dt);
        }
    }
};

ShipBulletBase& ShipBulletBase::Initialized() {
    maxSize = BattleView::Half();
    return *this;
}

void ShipBulletBase::Remove() { PoolExtensions::Recycle(gameObject()); }

bool ShipBulletNormal::IsOutOfScene(engine::Vec3 p, engine::Vec2 half) {
    // For a half size of (3, 5) a bullet is out at x = 3.5 or -3.5, at y = 5.5 and at y = -7.
    return std::abs(p.x) >= half.x + 0.5f || p.y >= half.y + 0.5f || p.y <= -2.0f - half.y;
}

ShipDamagePerSecends* ShipBulletNormal::damagePerSecends() const {
    // The reference set on the template wins; the lookup on the object is the fallback.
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
    // The explosion is placed at the bullet's position, so it comes before the object returns to
    // the pool.
    SpawnExplosion();
    if (ShipDamagePerSecends* hits = damagePerSecends()) hits->Remove();
    Remove();
}

void ShipBulletNormal::FaceAlong(engine::Vec2 along) {
    // A zero vector has no angle; the bullet keeps its present facing.
    if (along.SqrLength() <= 0.0f) return;
    transform().SetRotation(BulletAngles::FacingRotation(along));
}

void ShipBulletNormal::SetDirect(engine::Vec2 value) {
    direction = value.Normalized();
    FaceAlong(direction);
}

// Unlike the vector overload this leaves the object's rotation alone, and Fly follows the
// rotation, not the direction.
void ShipBulletNormal::SetDirect(float angle) { direction = BulletAngles::Direction(angle); }

bool ShipBulletNormal::CheckOutScene() {
    if (!IsOutOfScene(transform().position(), maxSize)) return false;
    if (ShipDamagePerSecends* hits = damagePerSecends()) hits->Remove();
    Remove();
    return true;
}

void ShipBulletNormal::OnEnable() {
    ShipBulletBase::OnEnable();
    // The exact type is compared, not the base: a derived kind with its own Update, such as
    // RocketFollow, must stay out of the batch or its steering would be skipped.
    const std::type_info& kind = typeid(*this);
    if (kind == typeid(ShipBulletNormal) || kind == typeid(BulletMuiltiDirection)) {
        engine::UpdateBatches& batches = engine::UpdateBatches::Of(world());
        batches.Join(*this, batches.Kernel<Flight>());
    }
}

void ShipBulletNormal::Update() { Fly(time().deltaTime()); }

void ShipBulletNormal::Fly(float dt) {
    const engine::Vec2 up = transform().up();
    transform().Translate(engine::Vec3{up.x, up.y, 0.0f} * (speedMovement * dt));
    CheckOutScene();
}

ShipBulletBase& ShipBullet07::Initialized() {
    // The weave is centred here, so the spawner must have placed the bullet before this call.
    startPosition = transform().position();
    // Update flips the sign, and a reused bullet would otherwise start with the side its last
    // flight ended on.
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
    // The sign is forced rather than flipped, so a bullet still past the edge on the next frame
    // does not turn outward again. From start x 1 with distance 1 it heads left past 2 and right
    // below 0.
    if (p.x > startPosition.x + distanceUpDown) speedAxisX = -std::abs(speedAxisX);
    else if (p.x < startPosition.x - distanceUpDown) speedAxisX = std::abs(speedAxisX);
    CheckOutScene();
}

ShipBulletBase& RocketFollow::Initialized() {
    enemyTarget.Reset();
    canTarget = false;
    // A wait from an earlier flight would otherwise arm this one too soon.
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
    // The target may be a child of the enemy body; the nearest body on the way up decides.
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
            // The full offset is kept, not a unit vector, so a distant target turns the rocket
            // faster. Facing up with a target 4 to the right, speedTarget 5 and a 0.02 s frame, k
            // is 0.1 and the new facing (0.4, 0.9), about 24 degrees off.
            direction = {to.x, to.y};
        }
    }
    const engine::Vec2 up = transform().up();
    // The cap makes a long frame face the target exactly instead of swinging past it.
    const float k = std::min(1.0f, speedTarget * dt);
    const engine::Vec2 facing = up + (direction - up) * k;
    FaceAlong(facing);
    const engine::Vec2 along = transform().up();
    transform().Translate(engine::Vec3{along.x, along.y, 0.0f} * (10.0f * dt));
    CheckOutScene();
}

bool TaggedEnemy(const engine::SceneObject& object) {
    for (const engine::Transform* t = &object.transform(); t != nullptr; t = t->parent())
        if (t->gameObject().CompareTag("Enemy")) return true;
    return false;
}

ShipBulletBase& Drone3Bullet::Initialized() {
    // Replaces any direction the spawner set, so the first bend starts from straight up.
    direction = {0.0f, 1.0f};
    targetEnemy.Reset();
    return ShipBulletNormal::Initialized();
}

engine::Vec2 Drone3Bullet::Steer(engine::Vec2 from, engine::Vec2 toTarget, float dt) {
    const float k = std::clamp(kTurn * dt, 0.0f, 1.0f);
    // From (0, 1) toward (1, 0) with a 0.02 s frame, k is 0.2 and the result (0.2, 0.8). It is not
    // unit length, which is enough because FaceAlong needs only the angle.
    return from + (toTarget - from) * k;
}

void Drone3Bullet::Update() {
    const float dt = time().deltaTime();
    const engine::Vec3 here = transform().position();
    engine::SceneObject* target = targetEnemy.Get();
    // A target is dropped only when it is gone or inactive; leaving the search radius does not
    // release it.
    if (target == nullptr || !target->activeInHierarchy()) {
        targetEnemy.Reset();
        target = nullptr;
        if (const auto* physics = engine::Physics2DSystem::Of(world())) {
            engine::Collider2D* near = physics->OverlapCircle({here.x, here.y}, kRadius, layerCheck);
            // The query yields one collider; if that one is not an enemy's, the search is repeated
            // next frame.
            if (near != nullptr && TaggedEnemy(near->gameObject())) {
                target = &near->gameObject();
                targetEnemy = target;
            }
        }
    }
    if (target != nullptr) {
        const engine::Vec3 to = target->transform().position() - here;
        const engine::Vec2 unit = engine::Vec2{to.x, to.y}.Normalized();
        direction = Steer(direction, unit, dt);
        FaceAlong(direction);
    } else {
        transform().SetRotation(0.0f);  // world up
    }
    const engine::Vec2 up = transform().up();
    transform().Translate(engine::Vec3{up.x, up.y, 0.0f} * (speedMovement * dt));
    CheckOutScene();
}

}  // namespace game
