/*
 * Moves and spins a rock and retires it outside the view. That exit bypasses EnemyDie: Update
 * itself clears IsLive, recycles the body and reports the death to ManagerEnemies.
 */
#include "game/enemies/showers/RockBase.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "game/data/core/IBattleSide.h"
#include "game/enemies/bodies/EnemyCollider2D.h"
#include "game/enemies/bodies/EnemyStats.h"
#include "game/enemies/movement/EnemyMoveBase.h"
#include "game/enemies/waves/ManagerEnemies.h"
#include "game/framework/pools/PoolExtensions.h"

#include <cmath>

namespace game {

const EnemyData* RockBase::StatsRow() const { return EnemyStats::Rock(ID); }

void RockBase::InitializeScaleHp(float scaleHp) {
    // A spawner must set moveSpeed after this call, as SpawnRocks does, or the rock stands still.
    moveSpeed = 0.0f;
    maxSize = IBattleSide::ViewHalf();
    EnemyBase::InitializeScaleHp(scaleHp);
}

void RockBase::Update() {
    const float dt = time().deltaTime();
    if (engine::Transform* picture = render.Get()) picture->Rotate(kSpinDegreesPerSecond * dt);
    transform().Translate(direct * (dt * moveSpeed));
    const engine::Vec3 p = transform().position();
    // There is no upper limit, as rocks start above the view. With half sizes 3 by 5, a rock flies
    // on while |x| < 7 and y > -9.
    if (std::abs(p.x) < maxSize.x + kLeaveMargin && p.y > -kLeaveMargin - maxSize.y) return;
    if (EnemyMoveBase* mover = eMove()) mover->OnEnemyDie();
    if (EnemyCollider2D* collider = enemyCol2D()) collider->OnEnemyDie();
    if (!IsLive) return;
    IsLive = false;
    PoolExtensions::Recycle(gameObject());
    // Comes last, because this death may end the wave and make NextWave recycle the bodies still
    // active.
    if (ManagerEnemies* manager = ManagerEnemies::Current()) manager->EnemyDeath(p);
}

}  // namespace game
