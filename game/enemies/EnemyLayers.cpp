/*
 * Switches three layer pairs off in the world's 2D physics service: body with body, body with
 * enemy bullet, and bullet with bullet. Other pairs keep their setting.
 */
#include "game/enemies/EnemyLayers.h"

#include "engine/core/ServiceRegistry.h"
#include "engine/core/World.h"
#include "engine/physics/components/Physics2DSystem.h"

namespace game {

void EnemyLayers::Apply(engine::World& world) {
    auto* physics = world.services().Get<engine::Physics2DSystem>();
    if (physics == nullptr) return;
    physics->SetLayerCollision(kEnemy, kEnemy, false);
    physics->SetLayerCollision(kEnemy, kEnemyBullet, false);
    physics->SetLayerCollision(kEnemyBullet, kEnemyBullet, false);
}

}  // namespace game
