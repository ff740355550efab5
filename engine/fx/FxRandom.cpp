/*
 * Steps a 64-bit state by a multiply and an add, and builds each 32-bit result from the state
 * before the step.
 */
#include "engine/fx/FxRandom.h"

namespace engine {

namespace {
constexpr std::uint64_t kMultiplier = 6364136223846793005ULL;
constexpr std::uint64_t kIncrement = 1442695040888963407ULL;
}  // namespace

void FxRandom::Seed(std::uint64_t seed) {
    state_ = 0;
    NextU32();
    state_ += seed;
    NextU32();
}

std::uint32_t FxRandom::NextU32() {
    const std::uint64_t old = state_;
    state_ = old * kMultiplier + kIncrement;
    const auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
    const auto rot = static_cast<std::uint32_t>(old >> 59u);
    // Rotates right by the state's top five bits; the mask turns a left shift of 32, undefined
    // when rot is 0, into 0.
    return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

}  // namespace engine
