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
    registry.Register<B15AnimationController>("B15AnimationController");
    registry.Register<B15AttackProcess>("B15AttackProcess");
    registry.Register<B15ProcessAttack2>("B15ProcessAttack2");
    registry.Register<B15BulletLaser>("B15BulletLaser");
    registry.Register<B16BulletSin>("B16BulletSin");
    registry.Register<B16ProcessAttack>("B16ProcessAttack");
    registry.Register<B16ProcessAttack2>("B16ProcessAttack2");
    registry.Register<B16ProcessAttack3>("B16ProcessAttack3");
    registry.Register<B16ProcessAttack4>("B16ProcessAttack4");
    registry.Register<B17BulletArrow>("B17BulletArrow");
    registry.Register<B17BulletGrowUp>("B17BulletGrowUp");
    registry.Register<B17BulletDelay>("B17BulletDelay");
    registry.Register<B17ProcessAttack>("B17ProcessAttack");
    registry.Register<B17ProcessAttack2>("B17ProcessAttack2");
    registry.Register<B17ProcessAttack3>("B17ProcessAttack3");
    registry.Register<B17ProcessAttack4>("B17ProcessAttack4");
    registry.Register<B18BulletBack>("B18BulletBack");
    registry.Register<B18ProcessAttack>("B18ProcessAttack");
}

}  // namespace game
