#pragma once
// A small seeded random source (PCG32) owned by one effect, so that a replay with the same
// seed produces the same particles on every platform.
#include <cstdint>

namespace engine {

class FxRandom {
public:
    explicit FxRandom(std::uint64_t seed = 1) { Seed(seed); }

    void Seed(std::uint64_t seed);
    std::uint32_t NextU32();
    // Uniform in [0, 1).
    float Next01() { return static_cast<float>(NextU32() >> 8) * (1.0f / 16777216.0f); }
    // Uniform in [lo, hi); returns lo when hi <= lo.
    float Range(float lo, float hi) { return hi > lo ? lo + (hi - lo) * Next01() : lo; }

private:
    std::uint64_t state_ = 0;
};

}  // namespace engine
