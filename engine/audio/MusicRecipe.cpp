/*
 * Turns the key into a bit set; C major and A minor both come out as 2741.
 */
#include "engine/audio/MusicRecipe.h"

namespace engine {

int MusicRecipe::ScalePitchClasses() const {
    static constexpr int kMajor[] = {0, 2, 4, 5, 7, 9, 11};
    static constexpr int kMinor[] = {0, 2, 3, 5, 7, 8, 10};
    int set = 0;
    for (int step : minor ? kMinor : kMajor) set |= 1 << ((keyRoot + step) % 12);
    return set;
}

}  // namespace engine
