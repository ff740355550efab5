/*
 * Registers the boss components in one call: the shared body, attack, patrol, animation and phase
 * types with those of several single bosses, then the groups that keep their own registrars. The
 * same registry is passed all the way through.
 */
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
    ZX_REGISTER_COMPONENTS(registry, BossBase, BossAttackBase, BossMoveBase, AnimationController,
        B7AnimationController, ProcessAttack, ProcessAttackLaser, E8ProcessAttack, E11ProcessAttack,
        B5BulletSpawn, B6BulletAttack3, B6ProcessAttack2, Boss7, B7EnemyCollider2D, B7ProcessAttack1,
        B7ProcessAttack2, B9ProcessAttack3);
    // These groups hold their own lists, so a new component of theirs belongs there, not in the
    // list above.
    Bosses10To14Components::Register(registry);
    Bosses15To18::Register(registry);
}

}  // namespace game
