/*
 * Adds the component types of bosses 10, 11, 13 and 14 to the registry the caller passes in, from
 * a single list and with no state kept here.
 */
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
    // The macro takes the type names themselves, so a new component for these bosses needs both
    // its header above and an entry here.
    ZX_REGISTER_COMPONENTS(registry, B10BulletFollow, B10ProcessAttack3, Boss11, FindPlayer, GunBoss13,
        Boss13, B13ProcessAttack, Boss13BulletBall, Boss14, B14Claws, B14AttackProcess, B14ProcessAttack1,
        B14ProcessAttack2, B14EnemySp);
}

}  // namespace game
