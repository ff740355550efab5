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

// A polygon's vertices and outward normals in world space.
struct WorldPolygon {
    int count = 0;
    b2Vec2 v[b2_maxPolygonVertices];
    b2Vec2 n[b2_maxPolygonVertices];

    WorldPolygon(const b2PolygonShape& polygon, const b2Transform& xf) : count(polygon.m_count) {
        for (int i = 0; i < count; ++i) {
            v[i] = b2Mul(xf, polygon.m_vertices[i]);
            n[i] = b2Mul(xf.q, polygon.m_normals[i]);
        }
    }
    void Project(b2Vec2 axis, float& lo, float& hi) const {
        lo = hi = b2Dot(axis, v[0]);
        for (int i = 1; i < count; ++i) {
            const float d = b2Dot(axis, v[i]);
            lo = std::min(lo, d);
            hi = std::max(hi, d);
        }
    }
    // The vertices lying furthest along the axis (a corner or an edge), as their
    // extent along the tangent; returns how far along the axis they lie.
    float Support(b2Vec2 axis, b2Vec2 tangent, b2Vec2 shift, float tolerance, float& lo, float& hi) const {
        float best = b2Dot(axis, v[0]);
        for (int i = 1; i < count; ++i) best = std::max(best, b2Dot(axis, v[i]));
        lo = b2_maxFloat;
        hi = -b2_maxFloat;
        for (int i = 0; i < count; ++i) {
            if (b2Dot(axis, v[i]) < best - tolerance) continue;
            const float t = b2Dot(tangent, v[i] + shift);
            lo = std::min(lo, t);
            hi = std::max(hi, t);
        }
        return best + b2Dot(axis, shift);
    }
};

// The box round a polygon's vertices, each put through place first.
template <class Place>
PhysicsAabb VertexBox(const b2PolygonShape& polygon, Place place) {
    const b2Vec2 first = place(polygon.m_vertices[0]);
    PhysicsAabb box{first.x, first.y, first.x, first.y};
    for (int i = 1; i < polygon.m_count; ++i) {
        const b2Vec2 v = place(polygon.m_vertices[i]);
        box.minX = std::min(box.minX, v.x);
        box.minY = std::min(box.minY, v.y);
        box.maxX = std::max(box.maxX, v.x);
        box.maxY = std::max(box.maxY, v.y);
    }
    return box;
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
    return VertexBox(std::get<b2PolygonShape>(shape_), [&](const b2Vec2& v) { return b2Mul(xf, v); });
}

// b2Mul(xf, v) is (rotated v) + xf.p, and adding p keeps the order of the vertices' sums,
// so the smallest and largest rotated vertex plus p are Bounds' own values.
PhysicsShape::Core PhysicsShape::CoreAt(const b2Rot& q) const {
    if (const auto* circle = std::get_if<b2CircleShape>(&shape_)) {
        const b2Vec2 c = b2Mul(q, circle->m_p);
        return Core{PhysicsAabb{c.x, c.y, c.x, c.y}, circle->m_radius};
    }
    return Core{VertexBox(std::get<b2PolygonShape>(shape_), [&](const b2Vec2& v) { return b2Mul(q, v); }), 0.0f};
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

bool PhysicsShape::CastPolygon(const b2PolygonShape& caster, const b2Transform& xa, b2Vec2 dir, float maxDistance,
                               const b2Transform& xf, CastHit& hit) const {
    const auto* target = std::get_if<b2PolygonShape>(&shape_);
    if (target == nullptr) return false;
    hit = CastHit{};
    const WorldPolygon a(caster, xa);
    const WorldPolygon b(*target, xf);
    // Two convex polygons moving apart along a line overlap exactly while their
    // shadows overlap on every edge normal of both; the contact begins when the
    // last shadow starts to overlap.
    float enter = -b2_maxFloat;
    float exit = b2_maxFloat;
    b2Vec2 enterAxis(0.0f, 0.0f);
    for (int side = 0; side < 2; ++side) {
        const WorldPolygon& owner = side == 0 ? b : a;
        for (int i = 0; i < owner.count; ++i) {
            const b2Vec2 axis = owner.n[i];
            // Opposite faces (a box's) share their axis; one look does for both.
            bool seen = false;
            for (int k = 0; k < i && !seen; ++k) seen = b2Dot(axis, owner.n[k]) < -0.99999f;
            if (seen) continue;
            float aLo = 0.0f, aHi = 0.0f, bLo = 0.0f, bHi = 0.0f;
            a.Project(axis, aLo, aHi);
            b.Project(axis, bLo, bHi);
            const float speed = b2Dot(dir, axis);
            if (std::fabs(speed) < 1.0e-9f) {
                if (aHi < bLo || bHi < aLo) return true;  // apart on this axis for good
                continue;
            }
            float t0 = (bLo - aHi) / speed;
            float t1 = (bHi - aLo) / speed;
            if (t0 > t1) std::swap(t0, t1);
            if (t0 > enter) {
                enter = t0;
                enterAxis = speed > 0.0f ? -axis : axis;  // facing back toward the caster
            }
            exit = std::min(exit, t1);
            if (enter > exit) return true;
        }
    }
    if (exit < 0.0f || enter > maxDistance) return true;
    if (enter <= 0.0f) {
        // Overlapping at the start (or when the cast does not move at all).
        hit.hit = true;
        hit.point = xa.p;
        hit.normal = -dir;
        return true;
    }
    // At contact both leading features (a corner or an edge of each) lie on one
    // line across the axis; the contact is the middle of where they meet, on the
    // target's surface.
    const float tolerance = 1.0e-4f;
    const b2Vec2 tangent(-enterAxis.y, enterAxis.x);
    float bLo = 0.0f, bHi = 0.0f, aLo = 0.0f, aHi = 0.0f;
    const float line = b.Support(enterAxis, tangent, b2Vec2(0.0f, 0.0f), tolerance, bLo, bHi);
    a.Support(-enterAxis, tangent, enter * dir, tolerance, aLo, aHi);
    const float lo = std::max(aLo, bLo);
    const float hi = std::min(aHi, bHi);
    const float across = lo <= hi ? 0.5f * (lo + hi) : std::clamp(0.5f * (aLo + aHi), bLo, bHi);
    const b2Vec2 point = line * enterAxis + across * tangent;
    hit.hit = true;
    hit.distance = enter;
    hit.point = point;
    hit.normal = enterAxis;
    return true;
}

void PhysicsShape::SetProxy(b2DistanceProxy& proxy) const { proxy.Set(&Shape(), 0); }

}  // namespace engine
