/*
 * Drives a falling body piece through one flag, droping, which Init raises and OnEnable and Remove
 * lower. While it is up, Update moves the piece and then tests the view edge. The timer and a
 * falling hit end in RecycleBullet, which adds the burst and the shake, while the edge test goes
 * straight to Remove.
 */
#include "game/enemies/bullets/E11BodyBullet.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "game/data/core/IBattleSide.h"
#include "game/data/core/ITakeDamage.h"
#include "game/enemies/bullets/BulletAngles.h"
#include "game/enemies/bullets/BulletBase.h"
#include "game/framework/pools/PoolExtensions.h"
#include "game/framework/pools/PoolManager.h"


namespace game {

void E11BodyBullet::SetDirect(float angle) { direction = BulletAngles::Direction(angle); }

void E11BodyBullet::Init() {
    // Read before the fall starts, because CheckOutScene measures every later position against it.
    maxSize = IBattleSide::ViewHalf();
    Init(direction, speed, dame);
}

void E11BodyBullet::Init(engine::Vec2 value, float speedValue, float dameValue) {
    droping = true;
    direction = value;
    // A zero direction has no facing, so the rotation is kept; such a piece also stays in place
    // until a hit or the timer removes it.
    if (value.SqrLength() > 0.0f)
        transform().SetRotation(BulletAngles::FacingRotation(value));
    dame = dameValue;
    speed = speedValue;
    StartTask(RemoveLater());
}

engine::Task E11BodyBullet::RemoveLater() {
    co_await engine::WaitRealtime(1.0);
    RecycleBullet();
}

bool E11BodyBullet::CheckOutScene() {
    if (!BulletBase::IsOutOfScene(transform().position(), maxSize)) return false;
    tweenTimeLife.Kill();
    Remove();
    return true;
}

void E11BodyBullet::Remove() {
    droping = false;
    // Cancels a pending RemoveLater, which could otherwise end the next fall of a reused piece
    // early.
    StopAllTasks();
    // A piece of a boss's own body came with its boss, not from a pool: it is hidden, and the
    // boss shows it again when it is spawned anew.
    const PoolManager* pools = PoolManager::Instance();
    if (pools != nullptr && pools->HasSpawned(gameObject())) PoolExtensions::Recycle(gameObject());
    else gameObject().SetActive(false);
}

void E11BodyBullet::Update() {
    if (!droping) return;
    // The direction is not normalized here, so its length scales the speed: (0, -1) at speed 5
    // moves 0.1 in a 0.02 s frame.
    transform().Translate(engine::Vec3{direction.x, direction.y, 0.0f} * (speed * time().deltaTime()));
    CheckOutScene();
}

void E11BodyBullet::OnTriggerEnter2D(engine::SceneObject& other) {
    if (!gameObject().activeInHierarchy() || !other.CompareTag("Player")) return;
    engine::Log::Info("Player get {}_Dame", dame);
    if (auto* receiver = other.GetComponent<ITakeDamage>()) receiver->TakeDamage(dame, EnumDefine::TypeGetDamage::Normal);
    // A resting piece deals its damage but stays on the boss.
    if (droping) RecycleBullet();
}

void E11BodyBullet::RecycleBullet() {
    // A piece that is already hidden gets no second burst or shake.
    if (!gameObject().activeInHierarchy()) return;
    if (!psRecycle.empty()) {
        if (engine::SceneObject* burst = PoolExtensions::Spawn(psRecycle, transform().position()))
            burst->transform().SetLocalScale({3.0f, 3.0f, 3.0f});
    }
    if (IBattleSide* side = IBattleSide::Find()) side->ShakeCamera(0.2f);
    tweenTimeLife.Kill();
    Remove();
}

}  // namespace game
