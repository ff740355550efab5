#pragma once
// The asset validator's rules for the card collection ("Database/CardData"): it loads cleanly;
// it holds seven cards, one of each kind a card can be (drones aside), each with a name, two
// icons that are sprites, a rarity, and ten levels of three effects whose variance is not
// negative; and every rarity a card has owns one upgrade table with a row per card level, the
// experience each row needs above 0 and not falling. Every break is one error line naming the
// file, the row and the rule:
//
//     Database/CardData.json card 2 (CooldownBomb) level 4 effect 0: variance -0.5 (rule:
//     effects are numbers and variances are not negative)
//
// AssetValidator::ValidateAll runs it; it reports through the validator it is given.
#include "game/data/validate/ValidatorFamily.h"

#include <string_view>

namespace game {

class CardTablesValidator : public ValidatorFamily {
public:
    using ValidatorFamily::ValidatorFamily;

    // True when no error was added.
    bool ValidateAll() { return ValidateCardData(); }
    bool ValidateCardData(std::string_view assetPath = "Database/CardData");
};

}  // namespace game
