#pragma once
// An item a player can buy before a battle, as its buy popup shows it: name, icon, the
// description, the item's level and the packs it is sold in (one cost row each).
#include "engine/json/JsonRecord.h"
#include "game/data/economy/ItemPackInfo.h"

#include <string>
#include <vector>

namespace game {

struct StartItemInfo {
    std::string Name;
    std::string Icon;  // sprite path
    std::string Description;
    int CurrentLevel = 0;
    std::vector<ItemPackInfo> Cost;
};
ZX_RECORD_FIELDS(StartItemInfo, Name, Icon, Description, CurrentLevel, Cost)

}  // namespace game
