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
    registry.Register<ManagerEnemies>("ManagerEnemies");
    registry.Register<PathManager>("PathManager");
    registry.Register<EnemyMoveHandler>("EnemyMoveHandler");
    registry.Register<EnemyBase>("EnemyBase");
    registry.Register<EnemyNormal>("EnemyNormal");
    registry.Register<EnemyCollider2D>("EnemyCollider2D");
    registry.Register<EnemyCollider2DShield>("EnemyCollider2DShield");
    registry.Register<DamagePerSecendsBase>("DamagePerSecendsBase");
    registry.Register<EnemyMoveBase>("EnemyMoveBase");
    registry.Register<RockBase>("RockBase");
    registry.Register<GiftBase>("GiftBase");
    registry.Register<BulletBase>("BulletBase");
    registry.Register<E5BulletTarget>("E5BulletTarget");
    registry.Register<E6Bullet>("E6Bullet");
    registry.Register<E26BulletRotate>("E26BulletRotate");
    registry.Register<E11BodyBullet>("E11BodyBullet");
    registry.Register<BulletLaser>("BulletLaser");
    registry.Register<E7BulletLaser>("E7BulletLaser");
    registry.Register<E8Bullet5Laser>("E8Bullet5Laser");
    registry.Register<EnemyAttackBase>("EnemyAttackBase");
    registry.Register<E4Attack>("E4Attack");
    BossesComponents::Register(registry);
}

}  // namespace game
