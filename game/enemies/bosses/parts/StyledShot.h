#pragma once
// One shot of a boss phase that sets no speed: spawned at a fire point (free of it; a laser rides
// on `laserParent` when given), aimed by the phase's style (a random whole angle, the angle to the
// ship, the template's own for DEFAULT_INPUT, or `fan` for DEFAUL and DEFAUL_TARGET), with the
// BulletDam of the boss's row, and started.
//
//     bullet = StyledShot(bulletPre, styleBullet, *point, eBase.Get(), [&](BulletBase& b) { b.SetDirect(a); });
// (The attack base's header declares StyleBullet and the classes named here.)
#include "game/enemies/fire/EnemyAttackBase.h"

#include <functional>
#include <string>

namespace game {

BulletBase* StyledShot(const std::string& bulletPre, StyleBullet style, const engine::Transform& point,
                       const EnemyBase* body, const std::function<void(BulletBase&)>& fan,
                       engine::Transform* laserParent = nullptr);

}  // namespace game
