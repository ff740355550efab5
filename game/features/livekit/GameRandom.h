#pragma once
// Draws of the reward features on the game's random source (seeded by --seed).
//
//     const int r = GameRandom::Range(0, 100);      // 0..99
//     chest.Roll(..., GameRandom::Source());
#include "game/data/economy/RewardData.h"
#include "game/framework/helpers/GameHelper.h"

#include <random>

namespace game::GameRandom {

// A uniform integer of [minInclusive, maxExclusive); minInclusive when the range is empty.
inline int Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(GameHelper::Random());
}
inline RewardData::RandomRange Source() { return [](int lo, int hi) { return Range(lo, hi); }; }

}  // namespace game::GameRandom
