#include "game/enemies/bosses/BossesComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "game/enemies/bosses/AnimationController.h"
#include "game/enemies/bosses/BossBase.h"
#include "game/enemies/bosses/Bosses10To14Components.h"
#include "game/enemies/bosses/ProcessAttack.h"
#include "game/enemies/bosses/b15to18/Bosses15To18.h"
#include "game/enemies/bosses/programmes/Boss5.h"
#include "game/enemies/bosses/programmes/Boss6.h"
#include "game/enemies/bosses/programmes/Boss7.h"
#include "game/enemies/bosses/programmes/Boss9.h"

namespace game {

void BossesComponents::Register(engine::ComponentRegistry& registry) {
    registry.Register<BossBase>("BossBase");
    registry.Register<BossAttackBase>("BossAttackBase");
    registry.Register<BossMoveBase>("BossMoveBase");
    registry.Register<AnimationController>("AnimationController");
    registry.Register<B7AnimationController>("B7AnimationController");
    registry.Register<ProcessAttack>("ProcessAttack");
    registry.Register<ProcessAttackLaser>("ProcessAttackLaser");
    registry.Register<E8ProcessAttack>("E8ProcessAttack");
    registry.Register<E11ProcessAttack>("E11ProcessAttack");
    registry.Register<B5BulletSpawn>("B5BulletSpawn");
    registry.Register<B6BulletAttack3>("B6BulletAttack3");
    registry.Register<B6ProcessAttack2>("B6ProcessAttack2");
    registry.Register<Boss7>("Boss7");
    registry.Register<B7EnemyCollider2D>("B7EnemyCollider2D");
    registry.Register<B7ProcessAttack1>("B7ProcessAttack1");
    registry.Register<B7ProcessAttack2>("B7ProcessAttack2");
    registry.Register<B9ProcessAttack3>("B9ProcessAttack3");
    Bosses10To14Components::Register(registry);
    Bosses15To18::Register(registry);
}

}  // namespace game
