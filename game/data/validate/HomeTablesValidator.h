#pragma once
// The asset validator's rules for the home screens: the campaign map holds one level button
// per campaign level, in level order, and every boss battle's picture template exists. Every
// break is one error line naming the file, the row and the rule:
//
//     Prefabs/Home/CampaignPage.json: 3 level buttons for 4 campaign levels (rule: the map has
//     one level button per campaign level)
//
// AssetValidator::ValidateAll runs it; it reports through the validator it is given.
#include "game/data/validate/ValidatorFamily.h"

#include <string_view>

namespace game {

class HomeTablesValidator : public ValidatorFamily {
public:
    using ValidatorFamily::ValidatorFamily;

    // Both rules. True when no error was added.
    bool ValidateAll();
    bool ValidateCampaignMap(std::string_view mapPath = "Prefabs/Home/CampaignPage", std::string_view itemsPath = "Data/ItemsData");
    bool ValidateBossPictures(std::string_view itemsPath = "Data/ItemsData");
};

}  // namespace game
