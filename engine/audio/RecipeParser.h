#pragma once
// Reads a sound recipe (JSON text) into an effect or a music recipe. Never throws: a broken
// recipe yields the first bad field's path ("layers[1].envelope.attack") and what is wrong.
#include "engine/audio/EffectRecipe.h"
#include "engine/audio/MusicRecipe.h"

#include <optional>
#include <string>
#include <string_view>

namespace engine {

class RecipeParser {
public:
    struct Result {
        std::optional<EffectRecipe> effect;
        std::optional<MusicRecipe> music;
        std::string field;    // path of the offending field, empty when the text is not JSON
        std::string problem;  // empty on success
        bool Ok() const { return problem.empty(); }
    };

    // `{"type": "effect", ...}` (the default) or `{"type": "music", ...}`.
    static Result Parse(std::string_view jsonText);
};

}  // namespace engine
