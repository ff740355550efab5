/*
 * Chains two real-time tasks onto the normal flight: Drop waits and calls SpawnerBullet, which
 * stops the bullet, fires the ring and starts RemoveLater.
 */
#include "game/enemies/bullets/E8Bullet5Laser.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "game/enemies/BattleRandom.h"
#include "game/framework/pools/PoolExtensions.h"

namespace game {

void E8Bullet5Laser::Active() {
    BulletBase::Active();
    StartTask(Drop());
}

engine::Task E8Bullet5Laser::Drop() {
    co_await engine::WaitRealtime(timeDrop);
    SpawnerBullet();
}

void E8Bullet5Laser::SpawnerBullet() {
    SetVelocity({});
    Burst(kBurstCount, kBurstStep);
    StartTask(RemoveLater());
}

void E8Bullet5Laser::Burst(int count, float step) {
    // A start of 100 gives 100, 172, 244, 316 and 388 degrees, the last being the same as 28. The
    // angle advances even when a spawn fails, so the other bullets keep their places.
    angle = static_cast<float>(BattleRandom::Range(0, 360));
    const engine::Vec3 here = transform().position();
    for (int i = 0; i < count; ++i) {
        if (auto* bullet = PoolExtensions::Spawn<BulletBase>(bulletLaser, here)) {
            bullet->SetDirect(angle);
            bullet->Init();
        }
        angle += step;
    }
}

engine::Task E8Bullet5Laser::RemoveLater() {
    co_await engine::WaitRealtime(2.0);
    // Ended by hand because this path goes around RecycleBullet.
    tweenTimeLife.Kill();
    PoolExtensions::Recycle(gameObject());
}

}  // namespace game
