#pragma once
// The asset validator's rules for the battle backgrounds: the battle scene's
// BackgroundInGameController lists at least one background, and each template it names
//   - carries a BackGround whose two layers are children drawing a sprite that exists, tall enough
//     once scaled to the view's width that the two tiles cover the tallest (9:20) view;
//   - gives each layered background (BackgroundIngame and its kinds) one BackgroundInfo per layer
//     and one speed per decor object; every layer is a child drawing a sprite with a
//     BackgroundMoveLoopExtend and nothing under it (its followers copy only the sprite), at least as
//     wide as the view; every decor object is a child with a BackgroundObject; decor flown along
//     paths sits on a path background whose path ids name paths of Data/PathsData;
//   - draws each scrolling texture (BackgroundScroll on its own sprite) over the whole 9:20 view.
//
//     Prefabs/Backgrounds/Background_02.json: layer 1 'Tile2' is no child drawing a sprite
//     (rule: battle backgrounds draw both tiles)
#include "game/data/validate/ValidatorFamily.h"

#include <nlohmann/json_fwd.hpp>

#include <string>

namespace game {

class BackgroundTemplatesValidator : public ValidatorFamily {
public:
    using ValidatorFamily::ValidatorFamily;

    // The battle scene's list and every background on it. True when no error was added.
    bool ValidateAll();
    // One background template given as JSON, reported under `name`.
    bool ValidateBackground(const std::string& name, const nlohmann::json& root);
};

}  // namespace game
