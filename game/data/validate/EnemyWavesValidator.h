#pragma once
// The asset validator's rules for what the waves spawn: every enemy a formation cell names has
// its template "Prefabs/Enemies/Enemy{n}" carrying a formation body (EnemyNormal), a mover
// (EnemyMoveBase), a fire pattern (EnemyAttackBase or E4Attack) and a "Render" child; rock
// showers move down at a speed above 0 and their sizes have templates with a RockBase; gift-box
// waves have the gift template with a GiftBase; the bullets those templates fire exist. A boss
// wave whose boss has no template yet is a warning ("boss N not built yet"): the wave manager
// counts it as defeated at once.
//
//     EnemyWavesValidator(assets, report).ValidateAll();
#include "game/data/validate/ValidatorFamily.h"

#include <string>
#include <string_view>

namespace game {

class ItemsDatastageBase;

class EnemyWavesValidator : public ValidatorFamily {
public:
    using ValidatorFamily::ValidatorFamily;

    // The rules over the level table of "Data/ItemsData". True when no error was added.
    bool ValidateAll();
    // The same over a given level table.
    bool ValidateLevels(const ItemsDatastageBase& root);
};

}  // namespace game
