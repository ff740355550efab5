#pragma once
// Hints that start loading memory some work before it is used (they change nothing).
#include <cstddef>
#include <cstdint>

namespace engine {

// Asks for every cache line holding [p, p + bytes); ForWriting when the lines are about to be
// written as well.
template <bool ForWriting = false>
inline void LoadAhead(const void* p, std::size_t bytes) {
    if (bytes == 0) return;
    const auto end = reinterpret_cast<std::uintptr_t>(p) + bytes;
    for (auto line = reinterpret_cast<std::uintptr_t>(p) & ~std::uintptr_t{63}; line < end; line += 64)
        __builtin_prefetch(reinterpret_cast<const void*>(line), ForWriting ? 1 : 0);
}

}  // namespace engine
