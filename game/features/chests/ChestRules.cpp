/*
 * Turns the slots of a chest into rewards and computes where each revealed one goes. Possible
 * flattens the slots into a preview list, while Roll draws one entry from each. The functions keep
 * no state: the random source and the catalogue come from the caller.
 */
#include "game/features/chests/ChestRules.h"

#include "game/data/shop/ChestDataBase.h"
#include "game/data/items/ItemsDatastageBase.h"
#include "game/data/ships/ShipDebrisDataBase.h"

#include <algorithm>

namespace game::ChestRules {

using IDItem = EnumDefine::IDItem;
using QuestType = EnumDefine::QuestType;

RewardsData Possible(const ChestDataBase& chest) {
    RewardsData list;
    for (const SlotRewardsData& slot : chest.RewardsChange().Slots()) {
        for (const RewardData& reward : slot.Datastage()) {
            const bool known = std::any_of(list.datastage.begin(), list.datastage.end(),
                                           [&](const RewardData& r) { return r.Compare(reward); });
            // The first of several matching rewards is the one kept, so the preview carries its
            // amount.
            if (!known) list.datastage.push_back(reward);
        }
    }
    return list;
}

RewardsData Roll(const ChestDataBase& chest, int amountOpened, const RewardData::RandomRange& random,
                 const ItemsDatastageBase& catalogue) {
    RewardsData rolled;
    for (const SlotRewardsData& slot : chest.RewardsChange().Slots()) {
        const int n = static_cast<int>(slot.Datastage().size());
        if (n == 0) continue;  // the validator refuses empty slots
        // With n = 3, a draw of 1500 gives index 1. The clamp covers a source that can return its
        // upper bound: 3000 / 1000 would be 3, one past the end, and becomes 2.
        const int index = std::clamp(random(0, n * 1000) / 1000, 0, n - 1);
        rolled.datastage.push_back(slot.Datastage()[index].GenererRewardClaim(random));
    }
    if (amountOpened == 1 && !rolled.datastage.empty()) {
        RewardData& first = rolled.datastage.front();
        const auto* debris = catalogue.GetItemData<ShipDebrisDataBase>(first.idItem);
        if (debris != nullptr && debris->type == EnumDefine::ItemType::Ship_Debris)
            first.idItem = debris->ShipType() == EnumDefine::ShipType::Ship ? IDItem::Ship_Debris_01 : IDItem::Drone_Debris_01;
    }
    return rolled;
}

std::vector<QuestType> QuestsOf(IDItem chest) {
    if (chest == IDItem::Chest_1) return {QuestType::OpenChest1, QuestType::OpenModuleChest};
    if (chest == IDItem::Chest_2) return {QuestType::OpenChest2, QuestType::OpenModuleChest};
    return {QuestType::OpenModuleChest};
}

// Each column is counted with its gap. Contents 320 wide with 100 by 100 cells and spacing 20 give
// 320 / 120 = 2 columns, so index 3 falls in row 1, column 1, centred at (170, -170).
engine::Vec2 Calculator(engine::Vec2 contents, engine::Vec2 cell, engine::Vec2 spacing, int index) {
    const int columns = std::max(1, static_cast<int>(contents.x / (cell.x + spacing.x)));
    const int row = index / columns;
    const int column = index - row * columns;
    return {(cell.x + spacing.x) * static_cast<float>(column) + cell.x * 0.5f,
            -((cell.y + spacing.y) * static_cast<float>(row) + cell.y * 0.5f)};
}

}  // namespace game::ChestRules
