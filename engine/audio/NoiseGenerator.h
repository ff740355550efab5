#pragma once
// The synthesiser's noise source: a small seeded PCG generator, so a recipe renders
// to the same bytes on every run and on every machine.
#include <cstdint>

namespace engine {

class NoiseGenerator {
public:
    explicit NoiseGenerator(std::uint64_t seed) : state_(0) {
        Next();
        state_ += seed + 0x9e3779b97f4a7c15ull;
        Next();
    }

    std::uint32_t Next() {
        const std::uint64_t old = state_;
        state_ = old * 6364136223846793005ull + 1442695040888963407ull;
        const auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
        const auto rot = static_cast<std::uint32_t>(old >> 59u);
        return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
    }

    // Uniform in [-1, 1).
    double NextSigned() { return (Next() >> 8) * (2.0 / 16777216.0) - 1.0; }

private:
    std::uint64_t state_;
};

}  // namespace engine
