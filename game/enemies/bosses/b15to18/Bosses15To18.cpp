/*
 * Hands the component types of these four bosses to the registry in one call.
 */
#include "game/enemies/bosses/b15to18/Bosses15To18.h"

#include "engine/core/ComponentRegistry.h"
#include "game/enemies/bosses/b15to18/Boss15.h"
#include "game/enemies/bosses/b15to18/Boss16.h"
#include "game/enemies/bosses/b15to18/Boss17.h"
#include "game/enemies/bosses/b15to18/Boss18.h"
#include "game/enemies/bodies/EnemyCollider2D.h"
#include "game/enemies/bosses/BossBase.h"
#include "game/enemies/bullets/BulletLaser.h"

namespace game {

void Bosses15To18::Register(engine::ComponentRegistry& registry) {
    // ColumnPhase, a base of phases listed here, and RotateBase are not in the list. A new type
    // needs both its header included above and its name added here.
    ZX_REGISTER_COMPONENTS(registry, B15AnimationController, B15AttackProcess, B15ProcessAttack2,
        B15BulletLaser, B16BulletSin, B16ProcessAttack, B16ProcessAttack2, B16ProcessAttack3,
        B16ProcessAttack4, B17BulletArrow, B17BulletGrowUp, B17BulletDelay, B17ProcessAttack,
        B17ProcessAttack2, B17ProcessAttack3, B17ProcessAttack4, B18BulletBack, B18ProcessAttack);
}

}  // namespace game
