#pragma once
// The asset validator's bounds on work read from content files, so that no start spends long on
// a hostile or runaway file: every sound recipe reads (the recipe reader has its own, tighter
// ranges), holds at most kMaxSoundLayers synthesiser layers and lasts at most kMaxSoundSeconds
// (a music recipe: its loop), and no table array in Data/ or Database/ holds more than
// kMaxTableRows entries. Every break is one error naming the file:
//
//     Audio/Effects/boom.json: 80 layers (rule: a sound recipe has at most 64 layers)
//
// It also warns, naming the table and the row, of every template a table names ("Prefabs/...")
// that is not in the assets yet:
//
//     Data/ShipBulletsData.json bullets[3].bulletPrefab: template "Prefabs/Bullets/X" is not built yet
//
// AssetValidator::ValidateAll runs it; it reports through the validator it is given.
#include "game/data/validate/ValidatorFamily.h"

#include <cstddef>

namespace game {

class ContentLimitsValidator : public ValidatorFamily {
public:
    static constexpr std::size_t kMaxSoundLayers = 64;
    static constexpr double kMaxSoundSeconds = 60.0;
    static constexpr std::size_t kMaxTableRows = 4096;

    using ValidatorFamily::ValidatorFamily;

    // Both families below. True when no error was added.
    bool ValidateAll();
    bool ValidateSoundRecipes();
    bool ValidateTableSizes();
    // Warnings only; true when every named template exists.
    bool ValidateTemplateReferences();
};

}  // namespace game
