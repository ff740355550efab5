/*
 * Makes the battle screens' components known to the engine's registry, so that templates can
 * create them.
 */
#include "game/match/MatchComponents.h"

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

namespace game {

// A component of these screens that templates use has to be in this list, with its header included
// above. RevivePanel.h only forward-declares Text and Slider; the engine includes complete those
// types.
void MatchComponents::RegisterScreens(engine::ComponentRegistry& registry) {
    ZX_REGISTER_COMPONENTS(registry, HpBarManager, HpBarInGame, RevivePanel, TextTalkBase, TutorialPage,
        WarningPanel, ActiveBase, IngameShipInfo, ScoreJump, TextCollectItem, NPCBase, SkeletonText);
}

}  // namespace game
