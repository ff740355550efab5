#include "game/match/MatchComponents.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/core/ComponentRegistry.h"
#include "game/data/levels/Collider2DBase.h"
#include "game/framework/pages/HUD.h"
#include "game/match/LoadingDataDemo.h"
#include "game/match/LoadingPage.h"
#include "game/match/Loadding.h"
#include "game/match/LogoScene.h"
#include "game/match/ManagerScene.h"
#include "game/match/SFXInGame.h"
#include "game/match/UILoaderManager.h"
#include "game/match/camera/AutoSizeCamera.h"
#include "game/match/camera/FillToScreen.h"
#include "game/match/camera/MainCamera.h"
#include "game/match/control/DroneMovementBase.h"
#include "game/match/control/ShipMovementBase.h"
#include "game/match/scenery/BackGround.h"
#include "game/match/screens/DefeatPanel.h"
#include "game/match/screens/PausePanel.h"
#include "game/match/screens/UIIngameManager.h"
#include "game/match/screens/UIIngamePage.h"
#include "game/match/screens/VictoriaPanel.h"
#include "game/match/ships/DroneBehaviorBase.h"
#include "game/match/ships/Collider2DShield.h"
#include "game/match/ships/ShieldBase.h"
#include "game/match/ships/ShipBehaviorBase.h"
#include "game/match/ships/ShipStatsBase.h"
#include "game/match/squad/ManagerPlayer.h"
#include "game/match/weapons/ShipAttackerBase.h"
#include "game/match/weapons/BulletRocket.h"
#include "game/match/weapons/ShipBulletNormal.h"
#include "game/match/weapons/ShipDamagePerSecends.h"

namespace game {

void MatchComponents::Register(engine::ComponentRegistry& registry) {
    // The lists are written out by hand: a new component needs its header included above and its
    // name added to one of them, or this method won't register it.
    ZX_REGISTER_COMPONENTS(registry, UILoaderManager, LoadingPage, ManagerScene, SFXInGame, LogoScene,
        Loadding, LoadingDataDemo);
    // The player's side of a battle.
    ZX_REGISTER_COMPONENTS(registry, ManagerPlayer, MainCamera, AutoSizeCamera, FillToScreen,
        ShipBehaviorBase, DroneBehaviorBase, ShipStatsBase, ShipColliderBase, ShieldBase, Collider2DBase,
        Collider2DShield, ShipMovementBase, DroneMovementBase, ShipAttackNormalComponent,
        ShipDamagePerSecends, DamPerSeRocketInGame, ShipBulletNormal, BulletMuiltiDirection, ShipBullet07,
        RocketFollow, Drone3Bullet, BulletRocket, BackgroundInGameController, BackGround);
    RegisterSkills(registry);
    // The battle screens.
    ZX_REGISTER_COMPONENTS(registry, UIIngameManager, UIIngamePage, PausePanel, VictoriaPanel, DefeatPanel);
    // Has to run before the check below, so that a class registered as "UIHomeManager" by then
    // keeps the name. Otherwise HUD is registered under that name, which is given as a string
    // because it differs from the class's own.
    RegisterScreens(registry);
    // The home page stack is a plain stack until its screens arrive; those register their own
    // class under this name in place of this one.
    if (!registry.Contains("UIHomeManager")) registry.Register<HUD>("UIHomeManager");
}

}  // namespace game
