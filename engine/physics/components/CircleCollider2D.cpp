/*
 * Guards the radius and turns it, with the offset, into a circle description.
 */
#include "engine/physics/components/CircleCollider2D.h"

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"

namespace engine {

void CircleCollider2D::SetRadius(float radius) {
    if (!(radius > 0.0f)) {
        Log::Error("[Physics] CircleCollider2D: radius {} must be positive; keeping {}", radius, radius_);
        return;
    }
    // An unchanged radius must not raise the shape version, or the system would remove and re-add
    // the same shape.
    if (radius == radius_) return;
    radius_ = radius;
    ShapeChanged();
}

ColliderDesc CircleCollider2D::Describe() const { return ColliderDesc::Circle(radius_, {offset().x, offset().y}); }

}  // namespace engine
