/*
 * Replaces the volley of the inherited fire loop, which still chooses the points and the pause
 * between cycles. Each column runs as its own task, so columns overlap.
 */
#include "game/enemies/fire/E4Attack.h"

#include "engine/core/Transform.h"
#include "game/enemies/bullets/BulletBase.h"
#include "game/framework/pools/PoolExtensions.h"

namespace game {

using engine::Ref;
using engine::Task;
using engine::Transform;

float E4Attack::ColumnAngle(int i) const {
    const int n = numberBulletCol;
    // The halving is on integers: with 3 columns and 0.2 the angles are -90.2, -87.2 and -84.2
    // degrees.
    return -90.0f - diffTimeBulletCol * static_cast<float>(n / 2) + static_cast<float>(n * i);
}

Task E4Attack::FireBulletPoint(Ref<Transform> parSys) {
    if (Transform* point = parSys.Get()) PlayFlash(*point, true);
    co_await engine::Wait(kFlashWait);
    for (int i = 0; i < numberBulletCol; ++i) {
        // Columns are not awaited: with the defaults the volley ends about 0.6 s after the first
        // column starts, while the last column runs to about 1 s.
        StartTask(FireBulletCol(parSys, ColumnAngle(i)));
        co_await engine::Wait(diffTimeBulletCol);
    }
}

Task E4Attack::FireBulletCol(Ref<Transform> parSys, float angleBullet) {
    for (int i = 0; i < numberBulletCol; ++i) {
        const Transform* point = parSys.Get();
        // Looked up again for each bullet, since the point may vanish during a wait.
        if (point == nullptr) co_return;
        if (auto* shot = PoolExtensions::Spawn<BulletBase>(bulletPre, point->position())) {
            shot->SetDirect(angleBullet);
            shot->Init();
        }
        co_await engine::Wait(diffTimeBulletCol);
    }
}

}  // namespace game
