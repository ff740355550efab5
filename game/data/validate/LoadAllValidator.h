#pragma once
// The asset validator's load of every content file the game builds or draws, so a file that is
// broken, truncated or emptied fails `zentrix --check-assets` naming it, not the running game:
//
//     Scenes/Loader.json: template Scenes/Loader: not valid JSON ... (rule: every template builds cleanly)
//     Sprites/Icons/Coin.svg: <g> at byte 312 is never closed (rule: every sprite reads)
//
// - every file under Prefabs/ and Scenes/ is instantiated in a headless world holding the
//   game's full component registration (given by the caller, so data does not reach up into
//   the game), and any template, field, reference or override problem it logs is an error;
// - every SVG under Sprites/ is well formed (tags balanced, a size on its root);
// - every skeleton under Skeletons/ reads;
// - every file under Database/ is not empty, and its JSON files parse.
// Sound recipes are read by ContentLimitsValidator. AssetValidator's caller runs this after
// ValidateAll(); it reports through the validator it is given.
#include "game/data/validate/ValidatorFamily.h"

#include <functional>
#include <string>
#include <string_view>

namespace engine {
class ComponentRegistry;
}

namespace game {

class LoadAllValidator : public ValidatorFamily {
public:
    using Registration = std::function<void(engine::ComponentRegistry&)>;

    LoadAllValidator(engine::AssetDatabase& assets, AssetValidator& report, Registration registration);

    // All of the families below. True when no error was added.
    bool ValidateAll();
    bool ValidateTemplates();
    bool ValidateSprites();
    bool ValidateSkeletons();
    bool ValidateDatabase();

    // Why an SVG text is not well formed; empty when it is.
    static std::string SvgProblem(std::string_view text);

private:
    Registration registration_;
};

}  // namespace game
