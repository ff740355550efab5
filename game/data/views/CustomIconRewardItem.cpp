/*
 * Runs the usual reward view first, then overwrites its icon, since the reverse order would lose
 * the override.
 */
#include "game/data/views/CustomIconRewardItem.h"

#include "game/data/economy/RewardData.h"

#include <nlohmann/json.hpp>

namespace game {

void CustomIconRewardItem::UpdateView(const RewardData& rewardData) {
    RewardItem::UpdateView(rewardData);
    for (const CustomIcon& entry : customIcons_) {
        if (entry.Id() != rewardData.IDItem()) continue;
        // An entry with an empty icon still ends the search, and SetIcon then keeps the usual
        // icon.
        SetIcon(entry.Icon());
        return;
    }
}

}  // namespace game
