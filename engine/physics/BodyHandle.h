#pragma once
// Opaque, generation-checked reference to a body in a PhysicsWorld. A handle
// whose body has been destroyed goes stale: the world ignores it safely, even
// after the slot has been reused by a new body.
#include <compare>
#include <cstdint>

namespace engine {

// The key of whoever owns a body (the game maps it to its scene object). The
// physics world never interprets it; contact callbacks and query hits report it.
using PhysicsOwner = std::uint64_t;

struct BodyHandle {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;  // 0 is never handed out: a default handle is null

    constexpr bool IsNull() const { return generation == 0; }
    constexpr explicit operator bool() const { return generation != 0; }
    // A single number that orders handles deterministically.
    constexpr std::uint64_t Packed() const {
        return (static_cast<std::uint64_t>(generation) << 32) | index;
    }
    constexpr auto operator<=>(const BodyHandle&) const = default;
};

}  // namespace engine
