#include "game/data/views/DataViewComponents.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/core/ComponentRegistry.h"
#include "game/data/CollectedItem.h"
#include "game/data/views/CongratulatePage.h"
#include "game/data/views/CustomIconRewardItem.h"
#include "game/data/ItemCollected.h"
#include "game/data/ItemViewBase.h"
#include "game/data/views/RewardItem.h"
#include "game/data/views/RewardItemOne.h"
#include "game/data/views/RewardsPage.h"
#include "game/data/views/RewardsPanel.h"

namespace game {

void DataViewComponents::Register(engine::ComponentRegistry& registry) {
    registry.Register<ItemViewBase>("ItemViewBase");
    registry.Register<RewardItem>("RewardItem");
    registry.Register<RewardItemOne>("RewardItemOne");
    registry.Register<CustomIconRewardItem>("CustomIconRewardItem");
    registry.Register<RewardsPanel>("RewardsPanel");
    registry.Register<RewardsPage>("RewardsPage");
    registry.Register<CongratulatePage>("CongratulatePage");
    registry.Register<CollectedItem>("CollectedItem");
    registry.Register<ItemCollected>("ItemCollected");
}

}  // namespace game
