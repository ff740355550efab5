#include "game/match/skills/SkillComponents.h"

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
#include "game/match/scenery/Decor.h"
#include "game/match/scenery/MixAnim.h"
#include "game/match/scenery/ScrollingTextures.h"
#include "game/match/screens/SkillView.h"
#include "game/match/skills/ActiveSkills.h"
#include "game/match/skills/SkillObjects.h"
#include "game/match/weapons/ShipLasers.h"

namespace game {

void SkillComponents::Register(engine::ComponentRegistry& registry) {
    // Beams.
    registry.Register<ShipAttackLaserComponent>("ShipAttackLaserComponent");
    registry.Register<ShipBulletLaser>("ShipBulletLaser");
    registry.Register<ShipBulletLaserRotate>("ShipBulletLaserRotate");
    registry.Register<Drone5BulletLaser>("Drone5BulletLaser");
    registry.Register<ShipLaserGloble>("ShipLaserGloble");
    registry.Register<GunLaser>("GunLaser");
    // Active skills and what they put into play.
    registry.Register<ActiveSkillShield>("ActiveSkillShield");
    registry.Register<ActiveSkillPow>("ActiveSkillPow");
    registry.Register<ActiveSkillDrone>("ActiveSkillDrone");
    registry.Register<ActiveSkillRocket>("ActiveSkillRocket");
    registry.Register<ActiveSkillRocketChase>("ActiveSkillRocketChase");
    registry.Register<ActiveSkillMultiDirection>("ActiveSkillMultiDirection");
    registry.Register<ActiveSkillBallAround>("ActiveSkillBallAround");
    registry.Register<ActiveSkillLaserBeam>("ActiveSkillLaserBeam");
    registry.Register<ActiveSkillLaserGloble>("ActiveSkillLaserGloble");
    registry.Register<ActiveSkillShoot>("ActiveSkillShoot");
    registry.Register<PowBase>("PowBase");
    registry.Register<BulletBallAround>("BulletBallAround");
    // Pickups and boosters.
    registry.Register<ManagerDataIngame>("ManagerDataIngame");
    registry.Register<ItemLevelUp>("ItemLevelUp");
    registry.Register<ItemPower>("ItemPower");
    registry.Register<ItemMax>("ItemMax");
    registry.Register<ItemRocket>("ItemRocket");
    registry.Register<Coin>("Coin");
    registry.Register<BoosterPower3>("BoosterPower3");
    registry.Register<BoosterPower5>("BoosterPower5");
    registry.Register<BoosterSuper>("BoosterSuper");
    registry.Register<BoosterLife>("BoosterLife");
    // Background decor.
    registry.Register<BackgroundObject>("BackgroundObject");
    registry.Register<RotateBase>("RotateBase");
    registry.Register<AutoRotate>("AutoRotate");
    registry.Register<RotatePointBase>("RotatePointBase");
    registry.Register<PulseScale>("PulseScale");
    registry.Register<Rotate>("Rotate");
    registry.Register<MixAnim>("MixAnim");
    registry.Register<BackgroundScroll>("BackgroundScroll");
    registry.Register<AutoMoveBackGround>("AutoMoveBackGround");
    registry.Register<BackgroundMoveLoop>("BackgroundMoveLoop");
    registry.Register<BackgroundMoveLoopExtend>("BackgroundMoveLoopExtend");
    registry.Register<BackgroundIngame>("BackgroundIngame");
    registry.Register<BackgroundIngameWithPath>("BackgroundIngameWithPath");
    registry.Register<BackgroundIngame1>("BackgroundIngame1");
    registry.Register<BackgroundIngame3>("BackgroundIngame3");
    // The battle overlay's skill buttons.
    registry.Register<SkillView>("SkillView");
    registry.Register<SkillViewPower>("SkillViewPower");
    registry.Register<BorderSupper>("BorderSupper");
    registry.Register<IngameSkillRow>("IngameSkillRow");
}

}  // namespace game
