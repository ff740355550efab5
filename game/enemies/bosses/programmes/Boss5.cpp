/*
 * Counts down a bullet's rings: SpawnerBullet fires one and starts After, which either calls it
 * again or recycles the bullet.
 */
#include "game/enemies/bosses/programmes/Boss5.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "game/framework/pools/PoolExtensions.h"

namespace game {

void B5BulletSpawn::Init() {
    curNumberTurn = numberTurn;
    E8Bullet5Laser::Init();
}

void B5BulletSpawn::SpawnerBullet() {
    // With numberTurn 2 the first call leaves 1 and waits for another ring; the second leaves 0
    // and waits for removal.
    --curNumberTurn;
    SetVelocity({});
    Burst(kRingCount, kRingStep);
    if (curNumberTurn > 0) StartTask(After(kRingPause, true));
    else StartTask(After(kRemoveWait, false));
}

engine::Task B5BulletSpawn::After(float seconds, bool ring) {
    co_await engine::WaitRealtime(seconds);
    if (ring) {
        SpawnerBullet();
        co_return;
    }
    tweenTimeLife.Kill();
    PoolExtensions::Recycle(gameObject());
}

}  // namespace game
