#pragma once
// The asset validator's rules for the battle tables: levels and waves, level rewards, boss
// battles, difficulty modes, the enemy table, the path set, ships, drones and skills with their
// level and evolve rows, the attack tables and the bullet catalogue. Every break is one error line
// naming the file, the row and the rule:
//
//     Data/ItemsData.json levelData id 2 wave 3 path 0 cell 4 (row 7, coll 2): outside the grid
//     (rule: cells inside the 7 x 7 grid)
//
// AssetValidator::ValidateAll runs it; it reports through the validator it is given.
#include "game/data/validate/ValidatorFamily.h"

#include <string>
#include <string_view>

namespace game {

class BattleTablesValidator : public ValidatorFamily {
public:
    using ValidatorFamily::ValidatorFamily;

    // Every rule below. True when no error was added.
    bool ValidateAll();
};

}  // namespace game
