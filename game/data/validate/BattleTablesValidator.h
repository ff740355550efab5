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
#include <string>
#include <string_view>

namespace engine {
class AssetDatabase;
}

namespace game {

class AssetValidator;

class BattleTablesValidator {
public:
    BattleTablesValidator(engine::AssetDatabase& assets, AssetValidator& report);

    // Every rule below. True when no error was added.
    bool ValidateAll();

private:
    engine::AssetDatabase& assets_;
    AssetValidator& report_;
};

}  // namespace game
