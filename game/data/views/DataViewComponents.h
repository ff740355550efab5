#pragma once
// Makes the item and reward views known to the templates and scenes: "ItemViewBase",
// "RewardItem", "RewardItemOne", "CustomIconRewardItem", "RewardsPanel", "RewardsPage",
// "CongratulatePage", "CollectedItem" and "ItemCollected". The app calls it once at start-up:
//
//     game::DataViewComponents::Register(app.world().components());
namespace engine {
class ComponentRegistry;
}

namespace game {

class DataViewComponents {
public:
    DataViewComponents() = delete;
    static void Register(engine::ComponentRegistry& registry);
};

}  // namespace game
