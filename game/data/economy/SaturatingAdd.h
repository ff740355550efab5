#pragma once
// Counters and owned amounts stop at the ends of int instead of wrapping around: a stored
// value near the limit must never turn a rich save into a negative one.
#include <limits>

namespace game {

constexpr int SaturatingAdd(int value, int delta) {
    int sum = 0;
    if (!__builtin_add_overflow(value, delta, &sum)) return sum;
    return delta > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
}

}  // namespace game
