/*
 * Fills the component registry it is handed with the skill-side component types of a match: beams,
 * active skills with the objects they put into play, pickups and boosters, background decor, and
 * the overlay's skill buttons. It runs straight through with one macro call per group and keeps no
 * state of its own.
 */
#include "game/match/MatchComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/components/LineRenderer.h"
#include "engine/ui/Text.h"
#include "game/framework/widgets/ButtonBase.h"
#include "game/framework/timers/CountDownCircle.h"
#include "game/framework/timers/CountDownTime.h"
#include "game/match/weapons/ShipDamagePerSecends.h"
#include "game/match/pickups/Pickups.h"
#include "game/match/scenery/BackgroundLayers.h"
#include "game/enemies/bodies/Decor.h"
#include "game/match/scenery/MixAnim.h"
#include "game/match/scenery/ScrollingTextures.h"
#include "game/match/screens/SkillView.h"
#include "game/match/skills/ActiveSkills.h"
#include "game/match/skills/SkillObjects.h"
#include "game/match/weapons/ShipLasers.h"

namespace game {

// A type added to a list needs its header among the includes above. ManagerDataIngame stands with
// the pickups because its Items list holds the pickup template paths that
// ManagerPlayer::SpawnDropItem picks from by index. IngameSkillRow stands with the buttons because
// ManagerPlayer::LoadAirport hands it the skill slot of the squad just brought in.
void MatchComponents::RegisterSkills(engine::ComponentRegistry& registry) {
    // Beams.
    ZX_REGISTER_COMPONENTS(registry, ShipAttackLaserComponent, ShipBulletLaser, ShipBulletLaserRotate,
        Drone5BulletLaser, ShipLaserGloble, GunLaser);
    // Active skills and what they put into play.
    ZX_REGISTER_COMPONENTS(registry, ActiveSkillShield, ActiveSkillPow, ActiveSkillDrone, ActiveSkillRocket,
        ActiveSkillRocketChase, ActiveSkillMultiDirection, ActiveSkillBallAround, ActiveSkillLaserBeam,
        ActiveSkillLaserGloble, ActiveSkillShoot, PowBase, BulletBallAround);
    // Pickups and boosters.
    ZX_REGISTER_COMPONENTS(registry, ManagerDataIngame, ItemLevelUp, ItemPower, ItemMax, ItemRocket, Coin,
        BoosterPower3, BoosterPower5, BoosterSuper, BoosterLife);
    // Background decor.
    ZX_REGISTER_COMPONENTS(registry, BackgroundObject, RotateBase, AutoRotate, RotatePointBase, PulseScale,
        Rotate, MixAnim, BackgroundScroll, AutoMoveBackGround, BackgroundMoveLoop, BackgroundMoveLoopExtend,
        BackgroundIngame, BackgroundIngameWithPath, BackgroundIngame1, BackgroundIngame3);
    // The battle overlay's skill buttons.
    ZX_REGISTER_COMPONENTS(registry, SkillView, SkillViewPower, BorderSupper, IngameSkillRow);
}

}  // namespace game
