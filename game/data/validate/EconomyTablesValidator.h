#pragma once
// The asset validator's rules for the economy tables: the small tables (five rank colours and
// borders, the three difficulty modes, the tutorial talks), and in the configuration root every
// reward naming an item of the catalogue, item prices in owned currencies, chests with their
// reward slots, both wheels, the spin packs, the shop with its sale queues, the missions, the
// battle pass, the online gifts, the endless tables and the squads with their slots. Every
// break is one error line naming the file, the row and the rule:
//
//     Data/ItemsData.json Chest row 1 (Chest_2) slot 2: no reward (rule: every chest slot
//     holds a reward)
//
// AssetValidator::ValidateAll runs it; it reports through the validator it is given.
#include "game/data/validate/ValidatorFamily.h"

#include <string_view>

namespace game {

class EconomyTablesValidator : public ValidatorFamily {
public:
    using ValidatorFamily::ValidatorFamily;

    // Every family below. True when no error was added.
    bool ValidateAll();
    bool ValidateSmallsData(std::string_view assetPath = "Data/SmallsData");
    bool ValidateEconomy(std::string_view assetPath = "Data/ItemsData");
    // The super-mode frame looks: one entry per ship of the catalogue, each naming sprites and a
    // bottom-piece template that exist.
    bool ValidateBorderPowerData(std::string_view assetPath = "Data/BorderPowerData",
                                 std::string_view itemsPath = "Data/ItemsData");
    // The boss tuning records load with every field of its type.
    bool ValidateBossEditData(std::string_view assetPath = "Data/BossBattleEditData");
};

}  // namespace game
