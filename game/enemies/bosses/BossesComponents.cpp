#include "game/enemies/bosses/BossesComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "game/enemies/bosses/AnimationController.h"
#include "game/enemies/bosses/BossBase.h"
#include "game/enemies/bosses/ProcessAttack.h"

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
}

}  // namespace game
