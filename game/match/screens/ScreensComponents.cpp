#include "game/match/screens/ScreensComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/match/screens/HpBarInGame.h"
#include "game/match/screens/HpBarManager.h"
#include "game/match/screens/RevivePanel.h"
#include "game/match/screens/TextTalkBase.h"
#include "game/match/screens/TutorialPage.h"

namespace game::ScreensComponents {

void Register(engine::ComponentRegistry& registry) {
    registry.Register<HpBarManager>("HpBarManager");
    registry.Register<HpBarInGame>("HpBarInGame");
    registry.Register<RevivePanel>("RevivePanel");
    registry.Register<TextTalkBase>("TextTalkBase");
    registry.Register<TutorialPage>("TutorialPage");
}

}  // namespace game::ScreensComponents
