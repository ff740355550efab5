#include "game/match/MatchComponents.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/core/ComponentRegistry.h"
#include "game/framework/pages/HUD.h"
#include "game/match/LoadingDataDemo.h"
#include "game/match/LoadingPage.h"
#include "game/match/Loadding.h"
#include "game/match/LogoScene.h"
#include "game/match/ManagerScene.h"
#include "game/match/UILoaderManager.h"
#include "game/match/camera/AutoSizeCamera.h"
#include "game/match/camera/MainCamera.h"
#include "game/match/control/DroneMovementBase.h"
#include "game/match/control/ShipMovementBase.h"
#include "game/match/scenery/BackGround.h"
#include "game/match/screens/DefeatPanel.h"
#include "game/match/screens/PausePanel.h"
#include "game/match/screens/ScreensComponents.h"
#include "game/match/screens/UIIngameManager.h"
#include "game/match/screens/UIIngamePage.h"
#include "game/match/screens/VictoriaPanel.h"
#include "game/match/ships/DroneBehaviorBase.h"
#include "game/match/ships/ShieldBase.h"
#include "game/match/ships/ShipBehaviorBase.h"
#include "game/match/ships/ShipStatsBase.h"
#include "game/match/skills/SkillComponents.h"
#include "game/match/squad/ManagerPlayer.h"
#include "game/match/weapons/ShipAttackerBase.h"
#include "game/match/weapons/ShipBulletNormal.h"
#include "game/match/weapons/ShipDamagePerSecends.h"

namespace game {

void MatchComponents::Register(engine::ComponentRegistry& registry) {
    registry.Register<UILoaderManager>("UILoaderManager");
    registry.Register<LoadingPage>("LoadingPage");
    registry.Register<ManagerScene>("ManagerScene");
    registry.Register<LogoScene>("LogoScene");
    registry.Register<Loadding>("Loadding");
    registry.Register<LoadingDataDemo>("LoadingDataDemo");
    // The player's side of a battle.
    registry.Register<ManagerPlayer>("ManagerPlayer");
    registry.Register<MainCamera>("MainCamera");
    registry.Register<AutoSizeCamera>("AutoSizeCamera");
    registry.Register<ShipBehaviorBase>("ShipBehaviorBase");
    registry.Register<DroneBehaviorBase>("DroneBehaviorBase");
    registry.Register<ShipStatsBase>("ShipStatsBase");
    registry.Register<ShipColliderBase>("ShipColliderBase");
    registry.Register<ShieldBase>("ShieldBase");
    registry.Register<ShipMovementBase>("ShipMovementBase");
    registry.Register<DroneMovementBase>("DroneMovementBase");
    registry.Register<ShipAttackNormalComponent>("ShipAttackNormalComponent");
    registry.Register<ShipDamagePerSecends>("ShipDamagePerSecends");
    registry.Register<ShipBulletNormal>("ShipBulletNormal");
    registry.Register<BulletMuiltiDirection>("BulletMuiltiDirection");
    registry.Register<ShipBullet07>("ShipBullet07");
    registry.Register<RocketFollow>("RocketFollow");
    registry.Register<BackgroundInGameController>("BackgroundInGameController");
    registry.Register<BackGround>("BackGround");
    SkillComponents::Register(registry);
    // The battle screens.
    registry.Register<UIIngameManager>("UIIngameManager");
    registry.Register<UIIngamePage>("UIIngamePage");
    registry.Register<PausePanel>("PausePanel");
    registry.Register<VictoriaPanel>("VictoriaPanel");
    registry.Register<DefeatPanel>("DefeatPanel");
    ScreensComponents::Register(registry);
    // The home page stack is a plain stack until its screens arrive; those register their own
    // class under this name in place of this one.
    if (!registry.Contains("UIHomeManager")) registry.Register<HUD>("UIHomeManager");
}

}  // namespace game
