#include "game/enemies/bosses/Bosses10To14Components.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/fx/components/SkeletonAnimator.h"
#include "engine/render/components/SpriteRenderer.h"
#include "game/enemies/bodies/EnemyCollider2D.h"
#include "game/enemies/bullets/E11BodyBullet.h"
#include "game/enemies/bosses/boss10/Boss10.h"
#include "game/enemies/bosses/boss11/Boss11.h"
#include "game/enemies/bosses/boss13/Boss13.h"
#include "game/enemies/bosses/boss14/Boss14.h"
#include "game/enemies/bodies/HpBarInGame.h"

namespace game {

void Bosses10To14Components::Register(engine::ComponentRegistry& registry) {
    registry.Register<B10BulletFollow>("B10BulletFollow");
    registry.Register<B10ProcessAttack3>("B10ProcessAttack3");
    registry.Register<Boss11>("Boss11");
    registry.Register<FindPlayer>("FindPlayer");
    registry.Register<GunBoss13>("GunBoss13");
    registry.Register<Boss13>("Boss13");
    registry.Register<B13ProcessAttack>("B13ProcessAttack");
    registry.Register<Boss13BulletBall>("Boss13BulletBall");
    registry.Register<Boss14>("Boss14");
    registry.Register<B14Claws>("B14Claws");
    registry.Register<B14AttackProcess>("B14AttackProcess");
    registry.Register<B14ProcessAttack1>("B14ProcessAttack1");
    registry.Register<B14ProcessAttack2>("B14ProcessAttack2");
    registry.Register<B14EnemySp>("B14EnemySp");
}

}  // namespace game
