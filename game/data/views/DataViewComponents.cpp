/*
 * Connects view classes to the component registry, so that templates can create them by name. Most
 * types need no set-up and go through the macro. UNoti gets its own factory, because each new
 * badge must be given a function that turns a node name into a node.
 */
#include "game/data/views/DataViewComponents.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/core/ComponentRegistry.h"
#include "game/data/items/CollectedItem.h"
#include "game/data/views/CongratulatePage.h"
#include "game/data/views/CustomIconRewardItem.h"
#include "game/data/items/ItemCollected.h"
#include "game/data/items/ItemViewBase.h"
#include "game/data/saves/ManagerData.h"
#include "game/data/items/UItemListener.h"
#include "game/framework/badges/UNoti.h"
#include "game/framework/badges/UNodeData.h"
#include "game/data/views/RewardItem.h"
#include "game/data/views/RewardItemOne.h"
#include "game/data/views/RewardsPage.h"
#include "game/data/views/RegenEnergy.h"
#include "game/data/views/RewardsPanel.h"

#include <memory>
#include <string_view>

namespace game {

void DataViewComponents::Register(engine::ComponentRegistry& registry) {
    ZX_REGISTER_COMPONENTS(registry, ItemViewBase, RewardItem, RewardItemOne, CustomIconRewardItem,
        RewardsPanel, RewardsPage, CongratulatePage, CollectedItem, ItemCollected, UItemListener,
        RegenEnergy);
    // A badge of a template names its node; the nodes are the data hub's badge database.
    registry.Add<UNoti>("UNoti", [] {
        auto badge = std::make_unique<UNoti>();
        // The lambda captures nothing and looks the hub up at each call, so a badge made before
        // the hub exists can still find its node later. With no hub, no node data or no such node,
        // the badge gets a null pointer.
        badge->findNode = [](std::string_view name) -> std::shared_ptr<UNode> {
            const ManagerData* data = ManagerData::Initialized() ? ManagerData::Instance() : nullptr;
            const UNodeData* nodes = data != nullptr ? data->NodeData() : nullptr;
            return nodes != nullptr ? nodes->FindNode(name) : nullptr;
        };
        return badge;
    });
}

}  // namespace game
