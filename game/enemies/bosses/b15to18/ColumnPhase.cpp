/*
 * Fires one column of bullets as a coroutine, row by row, and lets derived phases adjust each shot
 * through hooks. The row count and speed are read once, before the first row. The fire point is
 * held by Ref and looked up again after each wait, so the column ends quietly if the point
 * disappears.
 */
#include "game/enemies/bosses/b15to18/ColumnPhase.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "game/enemies/BattleRandom.h"
#include "game/enemies/bodies/EnemyBase.h"
#include "game/enemies/bullets/BulletBase.h"
#include "game/framework/pools/PoolExtensions.h"

namespace game {

using engine::Ref;
using engine::Task;
using engine::Transform;

int ColumnPhase::PointIndex(const Transform& point) const {
    for (std::size_t i = 0; i < attackPoints.size(); ++i)
        if (attackPoints[i].Get() == &point) return static_cast<int>(i);
    return -1;
}

Task ColumnPhase::SpawnColBullet(Ref<Transform> parSys, float angleBullet) {
    const Transform* first = parSys.Get();
    if (first == nullptr) co_return;
    const int rows = RowsAt(*first);
    const float rowSpeed = SpeedAt(*first);
    for (int y = 0; y < rows; ++y) {
        Transform* point = parSys.Get();
        if (point == nullptr) co_return;
        if (PlayFlash(*point, false)) {
            co_await engine::Wait(kFlashWait);
            if ((point = parSys.Get()) == nullptr) co_return;
        }
        if (auto* shot = PoolExtensions::Spawn<BulletBase>(bulletPre, point->position())) {
            if (shot->TypeAttack() == EnumDefine::TypeAttack::Laser) shot->transform().SetParent(point, true);
            bullet = shot;
            switch (styleBullet) {
                case StyleBullet::RANDOM: shot->SetDirect(static_cast<float>(BattleRandom::Range(0, 360))); break;
                case StyleBullet::TARGET: shot->SetDirect(AngleTargetPlayer(*point)); break;
                default: shot->SetDirect(angleBullet); break;
            }
            if (const EnemyBase* body = eBase.Get()) shot->dame = body->enemyData.BulletDam;
            shot->speed = rowSpeed;
            // The order matters: direction, damage and speed are set before BeforeInit, so a hook
            // can override them, and Init then starts from the final values.
            BeforeInit(*shot, *point);
            shot->Init();
            AfterInit(*shot);
        }
        // A row whose spawn gave no bullet still takes its delay, which keeps the rhythm.
        if (timeRowDelay > kNoWait) co_await engine::Wait(timeRowDelay);
    }
}

}  // namespace game
