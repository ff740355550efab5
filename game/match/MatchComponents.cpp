#include "game/match/MatchComponents.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/core/ComponentRegistry.h"
#include "game/framework/HUD.h"
#include "game/match/LoadingDataDemo.h"
#include "game/match/LoadingPage.h"
#include "game/match/Loadding.h"
#include "game/match/LogoScene.h"
#include "game/match/ManagerScene.h"
#include "game/match/UILoaderManager.h"

namespace game {

void MatchComponents::Register(engine::ComponentRegistry& registry) {
    registry.Register<UILoaderManager>("UILoaderManager");
    registry.Register<LoadingPage>("LoadingPage");
    registry.Register<ManagerScene>("ManagerScene");
    registry.Register<LogoScene>("LogoScene");
    registry.Register<Loadding>("Loadding");
    registry.Register<LoadingDataDemo>("LoadingDataDemo");
    // The home and battle page stacks are plain stacks until their screens arrive; those
    // register their own classes under these names in place of these.
    if (!registry.Contains("UIHomeManager")) registry.Register<HUD>("UIHomeManager");
    if (!registry.Contains("UIIngameManager")) registry.Register<HUD>("UIIngameManager");
}

}  // namespace game
