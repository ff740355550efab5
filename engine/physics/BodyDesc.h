#pragma once
// How a body starts out. Bodies are driven by their owner's transform
// (PhysicsWorld::SetTransform every frame) and may also carry a velocity.
#include "engine/physics/PhysicsVec2.h"

#include <cstdint>

namespace engine {

enum class BodyType : std::uint8_t {
    // Moved only by SetTransform and its own velocity; gravity never acts on it.
    Kinematic,
    // Like Kinematic, but the world's gravity (zero by default) also acts on it.
    Dynamic,
};

struct BodyDesc {
    BodyType type = BodyType::Kinematic;
    PhysicsVec2 position{};
    float angleDeg = 0.0f;
    PhysicsVec2 velocity{};    // world units per second
    int layer = 0;             // 0..31, filtered by the world's collision matrix
    bool enabled = true;
};

}  // namespace engine
