#pragma once
// Checks the authored tables against the rules the game's data code relies on, and names the
// file, the row and the rule for every break:
//
//     Data/ItemsData.json itemDatastageBase[6] (Booster) row 2 (Booster_03): icon
//     "Sprites/Icons/Nope" has no sprite (rule: every icon names a sprite)
//
// Errors are data the game would mishandle; warnings are data it handles in a plain fallback
// (a random pick that can only give Coin). `zentrix --check-assets` fails on errors only.
//
//     engine::AssetDatabase assets(root);
//     AssetValidator validator(assets);
//     if (!validator.ValidateAll()) for (auto& e : validator.Errors()) std::puts(e.c_str());
//
// Each table family adds its own ValidateX() and is called from ValidateAll().
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class AssetDatabase;
}

namespace game {

class AssetValidator {
public:
    explicit AssetValidator(engine::AssetDatabase& assets);

    // Every table the validator knows: the item catalogue, the battle tables
    // (BattleTablesValidator), the economy tables (EconomyTablesValidator) and the bounds on
    // content files (ContentLimitsValidator). True when no error was found.
    bool ValidateAll();

    // Every JSON asset: no object names one key twice (a reader keeps only one of the values).
    bool ValidateUniqueKeys();

    // The item catalogue root ("Data/ItemsData"): it loads without field errors; one catalogue
    // per item type; every row names an existing id of its catalogue's type, once in the whole
    // root, with a rank, a name and an icon list (one icon per rank in rising order, one for the
    // row's own rank, every icon a sprite); debris names whose it is; random picks have
    // candidates; boosters name their template; no amount is negative; and every item of the
    // game has a row. True when this call added no error.
    bool ValidateItemsData(std::string_view assetPath = "Data/ItemsData");

    const std::vector<std::string>& Errors() const { return errors_; }
    const std::vector<std::string>& Warnings() const { return warnings_; }

    void AddError(std::string line) { errors_.push_back(std::move(line)); }
    void AddWarning(std::string line) { warnings_.push_back(std::move(line)); }

private:
    engine::AssetDatabase& assets_;
    std::vector<std::string> errors_;
    std::vector<std::string> warnings_;
};

}  // namespace game
