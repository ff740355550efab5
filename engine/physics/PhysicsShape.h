#pragma once
// The exact geometry of one collider, in its body's frame, on Box2D's shapes:
// a circle, or a convex polygon of up to 8 points (boxes included). Polygons
// carry no skin: a box is exactly as big as its size says, for contacts and
// queries alike. Used by PhysicsWorld only; callers never see Box2D types.
#include "engine/physics/PhysicsAabb.h"

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_distance.h>
#include <box2d/b2_polygon_shape.h>

#include <variant>

namespace engine {

class PhysicsShape {
public:
    static PhysicsShape Circle(b2Vec2 center, float radius);
    // The polygon's points must already be valid for Box2D (convex, 3..8 points).
    static PhysicsShape Polygon(const b2PolygonShape& polygon);

    bool IsCircle() const { return std::holds_alternative<b2CircleShape>(shape_); }
    const b2Shape& Shape() const;

    // The world box of the shape with its body at xf.
    PhysicsAabb Bounds(const b2Transform& xf) const;
    // The same box split so that a body moving without turning finds it by sums alone:
    // with its position p, Bounds is {(core.minX + p.x) - pad, (core.minY + p.y) - pad,
    // (core.maxX + p.x) + pad, (core.maxY + p.y) + pad}, to the last bit.
    struct Core {
        PhysicsAabb box;
        float pad = 0.0f;
    };
    Core CoreAt(const b2Rot& q) const;
    // Whether the two shapes overlap (touching edges count); circles against
    // circles and polygons are answered directly, polygon pairs by Box2D.
    static bool Overlap(const PhysicsShape& a, const b2Transform& xa, const PhysicsShape& b, const b2Transform& xb);
    // Whether the world point lies inside or on the shape.
    bool Contains(const b2Transform& xf, b2Vec2 point) const;
    // The first crossing of the segment from -> to into the shape from outside:
    // the fraction along the segment and the outward surface normal there.
    bool RayCast(const b2Transform& xf, b2Vec2 from, b2Vec2 to, float& fraction, b2Vec2& normal) const;
    // The point of the shape nearest the world point: the point itself when it
    // lies inside or on the shape (then true), else a point on its surface.
    bool Nearest(const b2Transform& xf, b2Vec2 point, b2Vec2& nearest) const;
    // Sweeps the polygon `caster` (posed at xa) along the unit vector dir for at
    // most maxDistance against this shape when it is a polygon too: exact, by the
    // separating axes of both. Returns false when this shape is a circle (the
    // caller then casts by distances) and sets `hit` when they meet: the travel
    // (0 when they already overlap at the start), a contact point on this shape's
    // surface, and its normal facing back toward the caster.
    struct CastHit {
        bool hit = false;
        float distance = 0.0f;
        b2Vec2 point{0.0f, 0.0f};
        b2Vec2 normal{0.0f, 0.0f};
    };
    bool CastPolygon(const b2PolygonShape& caster, const b2Transform& xa, b2Vec2 dir, float maxDistance,
                     const b2Transform& xf, CastHit& hit) const;
    // A distance proxy of the exact shape; it points into this shape, so the
    // shape must outlive its use.
    void SetProxy(b2DistanceProxy& proxy) const;

private:
    explicit PhysicsShape(const b2CircleShape& circle) : shape_(circle) {}
    explicit PhysicsShape(const b2PolygonShape& polygon) : shape_(polygon) {}

    std::variant<b2CircleShape, b2PolygonShape> shape_;
};

}  // namespace engine
