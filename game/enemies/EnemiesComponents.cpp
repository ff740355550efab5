/*
 * Hands the hostile side's component classes to the registry in one call, so start-up code needs
 * no knowledge of the single classes. The bosses keep a list of their own, which is filled through
 * the same call and into the same registry.
 */
#include "game/enemies/EnemiesComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "game/enemies/bodies/DamagePerSecendsBase.h"
#include "game/enemies/bosses/BossesComponents.h"
#include "game/enemies/bodies/EnemyBase.h"
#include "game/enemies/bodies/EnemyCollider2D.h"
#include "game/enemies/bodies/EnemyCollider2DShield.h"
#include "game/enemies/bodies/EnemyNormal.h"
#include "game/enemies/bullets/BulletBase.h"
#include "engine/fx/components/ParticleSystem.h"
#include "engine/render/components/LineRenderer.h"
#include "game/enemies/bullets/BulletLaser.h"
#include "game/enemies/bullets/E11BodyBullet.h"
#include "game/enemies/bullets/E26BulletRotate.h"
#include "game/enemies/bullets/E5BulletTarget.h"
#include "game/enemies/bullets/E6Bullet.h"
#include "game/enemies/bullets/E7BulletLaser.h"
#include "game/enemies/bullets/E8Bullet5Laser.h"
#include "game/enemies/fire/E4Attack.h"
#include "game/enemies/fire/EnemyAttackBase.h"
#include "game/enemies/movement/EnemyMoveBase.h"
#include "game/enemies/movement/EnemyMoveHandler.h"
#include "game/enemies/paths/PathManager.h"
#include "game/enemies/showers/GiftBase.h"
#include "game/enemies/showers/RockBase.h"
#include "game/enemies/waves/ManagerEnemies.h"

namespace game {

void EnemiesComponents::Register(engine::ComponentRegistry& registry) {
    // The macro is given the class names themselves, so a new component needs its header included
    // above as well as its name in this list.
    ZX_REGISTER_COMPONENTS(registry, ManagerEnemies, PathManager, EnemyMoveHandler, EnemyBase, EnemyNormal,
        EnemyCollider2D, EnemyCollider2DShield, DamagePerSecendsBase, EnemyMoveBase, RockBase, GiftBase,
        BulletBase, E5BulletTarget, E6Bullet, E26BulletRotate, E11BodyBullet, BulletLaser, E7BulletLaser,
        E8Bullet5Laser, EnemyAttackBase, E4Attack);
    // Boss components are added in BossesComponents, not in the list above; callers of this method
    // need no second call for them.
    BossesComponents::Register(registry);
}

}  // namespace game
