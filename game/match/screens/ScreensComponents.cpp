#include "game/match/screens/ScreensComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/enemies/bodies/HpBarInGame.h"
#include "game/match/screens/HpBarManager.h"
#include "game/match/screens/IngameShipInfo.h"
#include "game/match/screens/NPCBase.h"
#include "game/match/screens/RevivePanel.h"
#include "game/match/screens/ScoreJump.h"
#include "game/match/screens/SkeletonText.h"
#include "game/match/screens/TextTalkBase.h"
#include "game/match/screens/TutorialPage.h"
#include "game/match/screens/WarningPanel.h"

namespace game::ScreensComponents {

void Register(engine::ComponentRegistry& registry) {
    registry.Register<HpBarManager>("HpBarManager");
    registry.Register<HpBarInGame>("HpBarInGame");
    registry.Register<RevivePanel>("RevivePanel");
    registry.Register<TextTalkBase>("TextTalkBase");
    registry.Register<TutorialPage>("TutorialPage");
    registry.Register<WarningPanel>("WarningPanel");
    registry.Register<ActiveBase>("ActiveBase");
    registry.Register<IngameShipInfo>("IngameShipInfo");
    registry.Register<ScoreJump>("ScoreJump");
    registry.Register<TextCollectItem>("TextCollectItem");
    registry.Register<NPCBase>("NPCBase");
    registry.Register<SkeletonText>("SkeletonText");
}

}  // namespace game::ScreensComponents
