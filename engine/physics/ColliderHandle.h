#pragma once
// Reference to one collider (a trigger shape) on a body. It goes stale
// with its body or when the collider is removed.
#include "engine/physics/BodyHandle.h"

#include <compare>
#include <cstdint>

namespace engine {

struct ColliderHandle {
    BodyHandle body{};
    std::uint32_t id = 0;  // unique on its body, 0 = null

    constexpr bool IsNull() const { return id == 0 || body.IsNull(); }
    constexpr explicit operator bool() const { return !IsNull(); }
    constexpr auto operator<=>(const ColliderHandle&) const = default;
};

}  // namespace engine
