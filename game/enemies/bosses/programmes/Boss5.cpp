#include "game/enemies/bosses/programmes/Boss5.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "game/enemies/BattleRandom.h"
#include "game/framework/PoolExtensions.h"

namespace game {

void B5BulletSpawn::Init() {
    curNumberTurn = numberTurn;
    E8Bullet5Laser::Init();
}

void B5BulletSpawn::SpawnerBullet() {
    --curNumberTurn;
    SetVelocity({});
    angle = static_cast<float>(BattleRandom::Range(0, 360));
    const engine::Vec3 here = transform().position();
    for (int i = 0; i < kRingCount; ++i) {
        if (auto* bullet = PoolExtensions::Spawn<BulletBase>(bulletLaser, here)) {
            bullet->SetDirect(angle);
            bullet->Init();
        }
        angle += kRingStep;
    }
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
