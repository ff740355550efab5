#pragma once
// The shape of one collider on a body, in the body's local frame. Every collider
// is a trigger: it reports contacts and never pushes anything.
#include "engine/physics/PhysicsVec2.h"

#include <cstdint>
#include <vector>

namespace engine {

struct ColliderDesc {
    enum class Shape : std::uint8_t { Box, Circle, Polygon };

    Shape shape = Shape::Box;
    PhysicsVec2 size{1.0f, 1.0f};      // box: full width and height
    float radius = 0.5f;               // circle
    PhysicsVec2 offset{};              // box and circle centre on the body
    float angleDeg = 0.0f;             // box rotation on the body
    std::vector<PhysicsVec2> points{}; // polygon: 3 to 8 points (their convex hull is used)

    static ColliderDesc Box(PhysicsVec2 size, PhysicsVec2 offset = {}, float angleDeg = 0.0f) {
        ColliderDesc d;
        d.shape = Shape::Box;
        d.size = size;
        d.offset = offset;
        d.angleDeg = angleDeg;
        return d;
    }
    static ColliderDesc Circle(float radius, PhysicsVec2 offset = {}) {
        ColliderDesc d;
        d.shape = Shape::Circle;
        d.radius = radius;
        d.offset = offset;
        return d;
    }
    static ColliderDesc Polygon(std::vector<PhysicsVec2> points) {
        ColliderDesc d;
        d.shape = Shape::Polygon;
        d.points = std::move(points);
        return d;
    }
};

}  // namespace engine
