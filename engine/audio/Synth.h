#pragma once
// Our sound synthesiser: renders effect and music recipes to 16-bit stereo PCM at 44.1 kHz.
// Rendering is deterministic (noise comes from a generator seeded by the recipe) and the
// result never clips: the mix is normalised so its peak is the recipe's volume times the
// ceiling, which stays below full scale.
#include "engine/audio/PcmBuffer.h"

#include <stop_token>

namespace engine {

struct EffectRecipe;
struct MusicRecipe;

class Synth {
public:
    // Highest peak any rendered sound reaches, as a fraction of full scale.
    static constexpr double kCeiling = 0.95;

    // Exactly recipe.duration seconds long; plays once.
    static PcmBuffer Render(const EffectRecipe& recipe);
    // Exactly the music's length when it loops (note tails wrap round to the start, so the
    // loop is seamless); with the last notes' tails added when it does not.
    static PcmBuffer Render(const MusicRecipe& recipe);
    // The same, given up (an empty buffer) as soon as a stop is requested.
    static PcmBuffer Render(const MusicRecipe& recipe, std::stop_token stop);
};

}  // namespace engine
