#pragma once
// The rules of a chest opening that do not depend on the page: what a chest can give, the roll
// of its slots with the first-open rule, the quest progress of an opening and the grid place of
// a revealed reward.
//
//     RewardsData rolled = ChestRules::Roll(chest, save.AmountOpened(), random);
#include "engine/core/Math.h"
#include "game/data/core/EnumDefine.h"
#include "game/data/economy/RewardData.h"
#include "game/data/economy/RewardsData.h"

#include <vector>

namespace game {

class ChestDataBase;
class ItemsDatastageBase;

namespace ChestRules {

// Every reward of every slot, in slot order, once per item and reward type.
RewardsData Possible(const ChestDataBase& chest);
// One reward per slot, in slot order: a uniform pick of the slot (an integer of 0..n*1000-1
// divided by 1000), rolled for claiming. While `amountOpened` is exactly 1 a first reward of
// ship debris becomes as much of Ship_Debris_01 (a ship's) or Drone_Debris_01 (a drone's).
RewardsData Roll(const ChestDataBase& chest, int amountOpened, const RewardData::RandomRange& random,
                 const ItemsDatastageBase& catalogue);
// The quests an opening from the contents panel advances, in the order they are sent:
// OpenChest1 or OpenChest2 for the first two chests, then OpenModuleChest for every chest.
std::vector<EnumDefine::QuestType> QuestsOf(EnumDefine::IDItem chest);
// The anchored position of reward cell `index` in a grid filling `contents` from the top left.
// Columns: at least one, so a narrow contents rectangle still places every cell.
engine::Vec2 Calculator(engine::Vec2 contents, engine::Vec2 cell, engine::Vec2 spacing, int index);

}  // namespace ChestRules
}  // namespace game
