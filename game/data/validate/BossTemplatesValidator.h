#pragma once
// The asset validator's rules for the boss templates "Prefabs/Bosses/Boss{n}" (format in
// assets/Prefabs/Bosses/README.md): the root carries a boss body, its programme, its patrol and
// an animation controller; the programme lists at least one phase; every bullet phase has fire
// points that name children of the boss, and bullet templates that exist; a lattice phase's
// bullet flies (speed above 0); every named animation exists in the boss's skeleton; the sweep
// and hand phases have a live animation; boss 7 has its two-skeleton controller and both halves'
// colliders.
//
//     BossTemplatesValidator(assets, report).ValidateAll();
#include "game/data/validate/ValidatorFamily.h"

#include <nlohmann/json_fwd.hpp>

#include <string>

namespace game {

class BossTemplatesValidator : public ValidatorFamily {
public:
    using ValidatorFamily::ValidatorFamily;

    // Every template in Prefabs/Bosses. True when no error was added.
    bool ValidateAll();
    // One boss template given as JSON, reported under `name`.
    bool ValidateBoss(const std::string& name, const nlohmann::json& root);
};

}  // namespace game
