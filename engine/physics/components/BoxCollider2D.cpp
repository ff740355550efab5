/*
 * Checks and stores the box size, and describes the box to the physics system around the
 * collider's offset.
 */
#include "engine/physics/components/BoxCollider2D.h"

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"

namespace engine {

void BoxCollider2D::SetSize(Vec2 size) {
    // Written as !(x > 0) so that NaN, which fails every comparison, is refused too.
    if (!(size.x > 0.0f) || !(size.y > 0.0f)) {
        Log::Error("[Physics] BoxCollider2D: size ({}, {}) must be positive on both sides; keeping ({}, {})", size.x,
                   size.y, size_.x, size_.y);
        return;
    }
    if (size == size_) return;
    size_ = size;
    ShapeChanged();
}

ColliderDesc BoxCollider2D::Describe() const {
    return ColliderDesc::Box({size_.x, size_.y}, {offset().x, offset().y});
}

}  // namespace engine
