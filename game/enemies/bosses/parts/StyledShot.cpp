/*
 * Takes one bullet from the pool, aims it by style, gives it the boss's damage and starts it,
 * returning null when the spawn fails.
 */
#include "game/enemies/bosses/parts/StyledShot.h"

#include "engine/core/Transform.h"
#include "game/enemies/BattleRandom.h"
#include "game/enemies/bodies/EnemyBase.h"
#include "game/enemies/bullets/BulletBase.h"
#include "game/framework/pools/PoolExtensions.h"

namespace game {

BulletBase* StyledShot(const std::string& bulletPre, StyleBullet style, const engine::Transform& point,
                       const EnemyBase* body, const std::function<void(BulletBase&)>& fan,
                       engine::Transform* laserParent) {
    auto* shot = PoolExtensions::Spawn<BulletBase>(bulletPre, point.position());
    if (shot == nullptr) return nullptr;
    if (laserParent != nullptr && shot->TypeAttack() == EnumDefine::TypeAttack::Laser)
        shot->transform().SetParent(laserParent, true);
    switch (style) {
        case StyleBullet::RANDOM: shot->SetDirect(static_cast<float>(BattleRandom::Range(0, 360))); break;
        case StyleBullet::TARGET: shot->SetDirect(EnemyAttackBase::AngleTargetPlayer(point)); break;
        case StyleBullet::DEFAUL:
        case StyleBullet::DEFAUL_TARGET:
            // Both styles leave the angle to the caller; an empty fan is skipped, as calling an
            // empty std::function throws.
            if (fan) fan(*shot);
            break;
        case StyleBullet::DEFAULT_INPUT: break;
    }
    // Must follow the spawn, since enabling a bullet restores its template damage, which is also
    // what a null body leaves in place.
    if (body != nullptr) shot->SetDamage(body->enemyData.BulletDam);
    shot->Init();
    return shot;
}

}  // namespace game
