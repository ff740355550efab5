#pragma once
// PairIndex: a flat hash table from a 64-bit key (two 32-bit ids side by side) to a 32-bit
// value, for the physics system's contact bookkeeping. Open addressing with linear probing
// in one array; erasing shifts the following entries back, so the table never fills up with
// tombstones and a lookup stops at the first empty slot. It grows at half full.
//
// The key with every bit set is reserved (it marks empty slots).
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class PairIndex {
public:
    static constexpr std::uint64_t kEmpty = ~std::uint64_t{0};
    static constexpr std::uint32_t kNone = ~std::uint32_t{0};

    static constexpr std::uint64_t Key(std::uint32_t a, std::uint32_t b) {
        return (std::uint64_t{a} << 32) | b;
    }

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }

    // The value stored under key, or kNone.
    std::uint32_t Find(std::uint64_t key) const {
        if (slots_.empty()) return kNone;
        for (std::size_t i = Home(key);; i = (i + 1) & mask_) {
            const Slot& s = slots_[i];
            if (s.key == key) return s.value;
            if (s.key == kEmpty) return kNone;
        }
    }

    // Stores value under key (which must not be kEmpty), replacing any value it had.
    void Insert(std::uint64_t key, std::uint32_t value) {
        if ((size_ + 1) * 2 > slots_.size()) Grow();
        for (std::size_t i = Home(key);; i = (i + 1) & mask_) {
            Slot& s = slots_[i];
            if (s.key == key) {
                s.value = value;
                return;
            }
            if (s.key == kEmpty) {
                s = {key, value};
                ++size_;
                return;
            }
        }
    }

    // Removes key; false if it was not there.
    bool Erase(std::uint64_t key) {
        if (slots_.empty()) return false;
        std::size_t hole = Home(key);
        while (slots_[hole].key != key) {
            if (slots_[hole].key == kEmpty) return false;
            hole = (hole + 1) & mask_;
        }
        // Close the gap: an entry further along the run moves into the hole unless its home
        // lies (cyclically) after the hole, where a lookup would no longer pass the hole.
        for (std::size_t i = (hole + 1) & mask_; slots_[i].key != kEmpty; i = (i + 1) & mask_) {
            const std::size_t home = Home(slots_[i].key);
            const bool stays = hole <= i ? (hole < home && home <= i) : (hole < home || home <= i);
            if (stays) continue;
            slots_[hole] = slots_[i];
            hole = i;
        }
        slots_[hole] = {};
        --size_;
        return true;
    }

    void Clear() {
        for (Slot& s : slots_) s = {};
        size_ = 0;
    }

private:
    struct Slot {
        std::uint64_t key = kEmpty;
        std::uint32_t value = 0;
    };

    std::size_t Home(std::uint64_t key) const {
        // splitmix64's finaliser: every key bit reaches the low bits the mask keeps.
        key ^= key >> 30;
        key *= 0xBF58476D1CE4E5B9ull;
        key ^= key >> 27;
        key *= 0x94D049BB133111EBull;
        key ^= key >> 31;
        return static_cast<std::size_t>(key) & mask_;
    }

    void Grow() {
        std::vector<Slot> old;
        old.swap(slots_);
        const std::size_t capacity = old.empty() ? 64 : old.size() * 2;
        slots_.assign(capacity, Slot{});
        mask_ = capacity - 1;
        size_ = 0;
        for (const Slot& s : old) {
            if (s.key != kEmpty) Insert(s.key, s.value);
        }
    }

    std::vector<Slot> slots_;
    std::size_t mask_ = 0;
    std::size_t size_ = 0;
};

}  // namespace engine
