#pragma once
// A one-shot sound effect recipe: layers rendered together for a fixed duration.
#include "engine/audio/SynthLayer.h"

#include <cstdint>
#include <vector>

namespace engine {

struct EffectRecipe {
    double duration = 0.25;  // seconds; the rendered sound is exactly this long
    // Peak level of the rendered sound as a fraction of the synthesiser's ceiling (0..1):
    // the mix is normalised to it, so recipes set their loudness against each other.
    double volume = 0.7;
    // > 0: the mix is pushed through a soft saturation of this strength before normalising;
    // it fattens the sound (explosions) and raises its loudness at the same peak.
    double drive = 0.0;
    std::uint32_t seed = 1;  // noise layers draw from a generator seeded with this
    std::vector<SynthLayer> layers;
};

}  // namespace engine
