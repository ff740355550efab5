#pragma once
// One result of a Physics2DSystem cast: the collider that was hit, its object and
// (if any) its Rigidbody2D, with the contact point, normal and distance (see
// PhysicsHit for what they mean for each query). The pointers are for immediate
// use; keep a Ref to hold on to them. A default hit (nothing found) tests false.
#include "engine/core/Math.h"

namespace engine {

class Collider2D;
class Rigidbody2D;
class SceneObject;

struct Physics2DHit {
    Collider2D* collider = nullptr;
    SceneObject* object = nullptr;
    Rigidbody2D* rigidbody = nullptr;
    Vec2 point{};
    Vec2 normal{};
    float distance = 0.0f;

    explicit operator bool() const { return collider != nullptr; }
};

}  // namespace engine
