#pragma once
// The draws of the hostile side, all from the game's one random source (seeded by --seed):
//
//     float wait = BattleRandom::Range(1.0f, 3.0f);     // inclusive
//     int index = BattleRandom::Range(0, count);        // count excluded
#include "game/framework/helpers/GameHelper.h"

#include <cmath>
#include <random>

namespace game {

class BattleRandom {
public:
    BattleRandom() = delete;

    static float Range(float min, float max) {
        if (!(max > min)) return min;
        return std::uniform_real_distribution<float>(min, std::nextafter(max, max + 1.0f))(GameHelper::Random());
    }
    // An integer in [min, max); min when the range is empty.
    static int Range(int min, int max) { return Range(min, max, GameHelper::Random()); }
    // The same draw from another generator (a copy of the game's, to know a draw ahead).
    static int Range(int min, int max, std::mt19937_64& random) {
        if (max <= min + 1) return min;
        return std::uniform_int_distribution<int>(min, max - 1)(random);
    }
};

}  // namespace game
