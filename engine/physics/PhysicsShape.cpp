#include "engine/physics/PhysicsShape.h"

#include <box2d/b2_collision.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Circle (world centre, radius) against a polygon at xf: outside any face plane
// by more than the radius is a miss; inside all of them is a hit; otherwise the
// nearest point lies on an edge.
bool CircleOverlapsPolygon(b2Vec2 center, float radius, const b2PolygonShape& polygon, const b2Transform& xf) {
    const b2Vec2 c = b2MulT(xf, center);
    const int n = polygon.m_count;
    bool inside = true;
    for (int i = 0; i < n; ++i) {
        const float s = b2Dot(polygon.m_normals[i], c - polygon.m_vertices[i]);
        if (s > radius) return false;
        if (s > 0.0f) inside = false;
    }
    if (inside) return true;
    const float r2 = radius * radius;
    for (int i = 0; i < n; ++i) {
        const b2Vec2 a = polygon.m_vertices[i];
        const b2Vec2 e = polygon.m_vertices[i + 1 < n ? i + 1 : 0] - a;
        const float len2 = b2Dot(e, e);
        float t = len2 > 0.0f ? b2Dot(c - a, e) / len2 : 0.0f;
        t = std::clamp(t, 0.0f, 1.0f);
        const b2Vec2 d = c - (a + t * e);
        if (b2Dot(d, d) < r2) return true;
    }
    return false;
}

}  // namespace

PhysicsShape PhysicsShape::Circle(b2Vec2 center, float radius) {
    b2CircleShape circle;
    circle.m_p = center;
    circle.m_radius = radius;
    return PhysicsShape(circle);
}

PhysicsShape PhysicsShape::Polygon(const b2PolygonShape& polygon) {
    b2PolygonShape exact = polygon;
    exact.m_radius = 0.0f;  // no skin
    return PhysicsShape(exact);
}

const b2Shape& PhysicsShape::Shape() const {
    if (const auto* circle = std::get_if<b2CircleShape>(&shape_)) return *circle;
    return std::get<b2PolygonShape>(shape_);
}

PhysicsAabb PhysicsShape::Bounds(const b2Transform& xf) const {
    if (const auto* circle = std::get_if<b2CircleShape>(&shape_)) {
        const b2Vec2 c = b2Mul(xf, circle->m_p);
        const float r = circle->m_radius;
        return PhysicsAabb{c.x - r, c.y - r, c.x + r, c.y + r};
    }
    const auto& polygon = std::get<b2PolygonShape>(shape_);
    const b2Vec2 first = b2Mul(xf, polygon.m_vertices[0]);
    PhysicsAabb box{first.x, first.y, first.x, first.y};
    for (int i = 1; i < polygon.m_count; ++i) {
        const b2Vec2 v = b2Mul(xf, polygon.m_vertices[i]);
        box.minX = std::min(box.minX, v.x);
        box.minY = std::min(box.minY, v.y);
        box.maxX = std::max(box.maxX, v.x);
        box.maxY = std::max(box.maxY, v.y);
    }
    return box;
}

bool PhysicsShape::Overlap(const PhysicsShape& a, const b2Transform& xa, const PhysicsShape& b,
                           const b2Transform& xb) {
    const auto* ca = std::get_if<b2CircleShape>(&a.shape_);
    const auto* cb = std::get_if<b2CircleShape>(&b.shape_);
    if (ca != nullptr && cb != nullptr) {
        const b2Vec2 d = b2Mul(xb, cb->m_p) - b2Mul(xa, ca->m_p);
        const float r = ca->m_radius + cb->m_radius;
        return b2Dot(d, d) < r * r;
    }
    if (ca != nullptr) {
        return CircleOverlapsPolygon(b2Mul(xa, ca->m_p), ca->m_radius, std::get<b2PolygonShape>(b.shape_), xb);
    }
    if (cb != nullptr) {
        return CircleOverlapsPolygon(b2Mul(xb, cb->m_p), cb->m_radius, std::get<b2PolygonShape>(a.shape_), xa);
    }
    return b2TestOverlap(&a.Shape(), 0, &b.Shape(), 0, xa, xb);
}

bool PhysicsShape::Contains(const b2Transform& xf, b2Vec2 point) const { return Shape().TestPoint(xf, point); }

bool PhysicsShape::RayCast(const b2Transform& xf, b2Vec2 from, b2Vec2 to, float& fraction, b2Vec2& normal) const {
    b2RayCastInput input;
    input.p1 = from;
    input.p2 = to;
    input.maxFraction = 1.0f;
    b2RayCastOutput output;
    if (!Shape().RayCast(&output, input, xf, 0)) return false;
    fraction = output.fraction;
    normal = output.normal;
    return true;
}

bool PhysicsShape::Nearest(const b2Transform& xf, b2Vec2 point, b2Vec2& nearest) const {
    if (const auto* circle = std::get_if<b2CircleShape>(&shape_)) {
        const b2Vec2 c = b2Mul(xf, circle->m_p);
        const b2Vec2 d = point - c;
        const float len2 = b2Dot(d, d);
        if (len2 <= circle->m_radius * circle->m_radius) {
            nearest = point;
            return true;
        }
        nearest = c + (circle->m_radius / std::sqrt(len2)) * d;
        return false;
    }
    const auto& polygon = std::get<b2PolygonShape>(shape_);
    const b2Vec2 p = b2MulT(xf, point);
    const int n = polygon.m_count;
    bool inside = true;
    for (int i = 0; i < n && inside; ++i) inside = b2Dot(polygon.m_normals[i], p - polygon.m_vertices[i]) <= 0.0f;
    if (inside) {
        nearest = point;
        return true;
    }
    float best = -1.0f;
    b2Vec2 bestPoint = polygon.m_vertices[0];
    for (int i = 0; i < n; ++i) {
        const b2Vec2 a = polygon.m_vertices[i];
        const b2Vec2 e = polygon.m_vertices[i + 1 < n ? i + 1 : 0] - a;
        const float len2 = b2Dot(e, e);
        const float t = std::clamp(len2 > 0.0f ? b2Dot(p - a, e) / len2 : 0.0f, 0.0f, 1.0f);
        const b2Vec2 q = a + t * e;
        const b2Vec2 d = p - q;
        const float dist2 = b2Dot(d, d);
        if (best < 0.0f || dist2 < best) {
            best = dist2;
            bestPoint = q;
        }
    }
    nearest = b2Mul(xf, bestPoint);
    return false;
}

void PhysicsShape::SetProxy(b2DistanceProxy& proxy) const { proxy.Set(&Shape(), 0); }

}  // namespace engine
