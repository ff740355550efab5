#pragma once
// Tables whose freed places are listed apart and taken again before the table grows.
//
//     const std::uint32_t index = TakeFreeSlot(bodies_, freeSlots_);
//     bodies_[index] = ...;  // a reused place keeps what it held: the caller fills it in
#include <cstdint>
#include <vector>

namespace engine {

// The last place freed, or a new default-made one at the end of the table.
template <class T>
std::uint32_t TakeFreeSlot(std::vector<T>& table, std::vector<std::uint32_t>& freed) {
    if (!freed.empty()) {
        const std::uint32_t index = freed.back();
        freed.pop_back();
        return index;
    }
    table.emplace_back();
    return static_cast<std::uint32_t>(table.size() - 1);
}

}  // namespace engine
