#pragma once
// One result of a physics query (overlap, ray cast, box or circle cast).
#include "engine/physics/BodyHandle.h"
#include "engine/physics/ColliderHandle.h"
#include "engine/physics/PhysicsVec2.h"

namespace engine {

struct PhysicsHit {
    BodyHandle body{};
    ColliderHandle collider{}; // the collider of that body that was hit (the nearest one)
    PhysicsOwner owner = 0;
    // Casts: the contact point on the hit collider's surface, or the cast origin
    // when the shape already overlapped it at the start.
    // Overlaps: the point of the collider's surface nearest the centre (the
    // centre itself when it lies inside).
    PhysicsVec2 point{};
    // Casts: the surface normal at the point, facing back toward the caster
    // (minus the cast direction for a start-inside hit).
    // Overlaps: unit vector from the point toward the centre, zero when inside.
    PhysicsVec2 normal{};
    // Casts: travel along the direction until contact (0 for start-inside).
    // Overlaps: distance from the centre to the collider's surface (0 inside).
    float distance = 0.0f;
};

}  // namespace engine
