#pragma once
// PolygonCollider2D: a convex trigger polygon of 3 to 8 points (world units,
// relative to the object's position plus `offset`; their convex hull is used).
// Template: {"type": "PolygonCollider2D", "points": [[0, 1], [-1, -1], [1, -1]]}.
#include "engine/physics/components/Collider2D.h"

#include <vector>

namespace engine {

class PolygonCollider2D final : public Collider2D {
public:
    static constexpr std::size_t kMinPoints = 3;
    static constexpr std::size_t kMaxPoints = 8;

    PolygonCollider2D();

    const std::vector<Vec2>& points() const { return points_; }
    // 3 to 8 points; other counts are refused with an error.
    void SetPoints(std::vector<Vec2> points);

    ColliderDesc Describe() const override;
    template <class V>
    void ZxVisitComponentFields(V& visit) {
        Collider2D::ZxVisitComponentFields(visit);
        visit("points", points_, [](const std::vector<Vec2>& p) {
            return p.size() >= kMinPoints && p.size() <= kMaxPoints ? std::string()
                                                                    : "must hold 3 to 8 points [x, y]";
        });
    }

private:
    std::vector<Vec2> points_;  // a unit square until set
};

}  // namespace engine
