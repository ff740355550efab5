/*
 * Keeps a polygon collider's points and builds the shape description from them. The offset is
 * added only in Describe, so the stored points stay as given.
 */
#include "engine/physics/components/PolygonCollider2D.h"

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"

namespace engine {

PolygonCollider2D::PolygonCollider2D() : points_{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}} {}

void PolygonCollider2D::SetPoints(std::vector<Vec2> points) {
    // Checked before anything changes, so 2 or 9 points leave the old shape in place and
    // ShapeChanged is not called.
    if (points.size() < kMinPoints || points.size() > kMaxPoints) {
        Log::Error("[Physics] PolygonCollider2D: {} points given, {} to {} needed; keeping the current shape",
                   points.size(), kMinPoints, kMaxPoints);
        return;
    }
    points_ = std::move(points);
    ShapeChanged();
}

ColliderDesc PolygonCollider2D::Describe() const {
    std::vector<PhysicsVec2> points;
    points.reserve(points_.size());
    for (Vec2 p : points_) points.push_back({p.x + offset().x, p.y + offset().y});
    return ColliderDesc::Polygon(std::move(points));
}

}  // namespace engine
