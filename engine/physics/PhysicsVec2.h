#pragma once
// A plain 2D vector in world units, used by the physics facility's interface so
// that callers never need Box2D's own types.
namespace engine {

struct PhysicsVec2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr PhysicsVec2 operator+(PhysicsVec2 o) const { return {x + o.x, y + o.y}; }
    constexpr PhysicsVec2 operator-(PhysicsVec2 o) const { return {x - o.x, y - o.y}; }
    constexpr PhysicsVec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr bool operator==(const PhysicsVec2&) const = default;
};

}  // namespace engine
