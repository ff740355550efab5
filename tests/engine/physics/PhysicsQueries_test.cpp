/*
 * Checks which bodies the spatial queries of PhysicsWorld (box cast, circle overlap, ray cast)
 * report, in what order and at what distance. A fixture lays out a fixed scene whose answers can
 * be worked out by hand, and tables of cases run against it through one shared comparison. The
 * last test leaves that scene: it fills small worlds with seeded random shapes, rebuilds them as
 * raw Box2D polygons and compares the box cast with a slow advancement that bypasses PhysicsWorld.
 * No test steps the simulation, so results rest on the poses given at creation or by SetTransform.
 */
#include "engine/physics/PhysicsWorld.h"

#include <box2d/b2_distance.h>
#include <box2d/b2_polygon_shape.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <random>
#include <utility>
#include <vector>

using namespace engine;

namespace {

// Absolute tolerance in world units. It is smaller than the 0.01 skin Box2D puts around polygons,
// so a distance that wrongly included the skin would fail.
constexpr float kTol = 2e-3f;
// Query masks hold one bit per layer number: Layer(1) | Layer(2) is 2 | 4 = 6. The layer must stay
// within 0 to 31 for the shift to be valid.
constexpr std::uint32_t Layer(int l) { return 1u << l; }

// A small battlefield along the +x axis, with a few things off to the side.
class Battlefield : public ::testing::Test {
protected:
    // Box sizes are full extents, so along the x axis the near surfaces lie at 2.5 (owner 10), 5.5
    // (11) and 8.5 (12). The expected distances in the tables derive from these numbers, so moving
    // a body here means reworking them.
    void SetUp() override {
        Add(10, {3, 0}, 1, ColliderDesc::Box({1, 1}));
        Add(11, {6, 0}, 2, ColliderDesc::Circle(0.5f));
        Add(12, {9, 0}, 1, ColliderDesc::Box({1, 1}));
        Add(13, {0, 0}, 3, ColliderDesc::Circle(0.3f));                // overlaps the origin
        Add(14, {5, 3}, 1, ColliderDesc::Box({1, 1}));                 // off the path
        // Sits right on the path, from x 4.2 to 4.8, so a query that ignored the enabled flag
        // would report an extra hit between owners 10 and 11.
        const BodyHandle off = Add(15, {4.5f, 0}, 1, ColliderDesc::Circle(0.3f));
        world.SetEnabled(off, false);                                   // pooled: invisible
        // The tip points up at the origin and ends at y = -4 + 0.5 = -3.5.
        Add(16, {0, -4}, 4, ColliderDesc::Polygon({{-0.5f, -0.5f}, {0.5f, -0.5f}, {0, 0.5f}}));
    }
    BodyHandle Add(PhysicsOwner owner, PhysicsVec2 at, int layer, const ColliderDesc& collider) {
        const BodyHandle h = world.CreateBody(owner, BodyDesc{.position = at, .layer = layer});
        EXPECT_TRUE(world.AddCollider(h, collider));
        handles.emplace_back(owner, h);
        return h;
    }
    // Linear search by owner. An owner that was not added gives a default-constructed handle.
    BodyHandle Handle(PhysicsOwner owner) const {
        for (auto [o, h] : handles) {
            if (o == owner) return h;
        }
        return {};
    }

    PhysicsWorld world;
    std::vector<std::pair<PhysicsOwner, BodyHandle>> handles;
};

using Expected = std::vector<std::pair<PhysicsOwner, float>>;  // owner, distance

// Order matters: hit i must match entry i. The size check has to be an ASSERT because the loop
// indexes both lists, but it leaves just this function, so the calling test goes on to its next
// case.
void ExpectHits(const std::vector<PhysicsHit>& hits, const Expected& expected) {
    ASSERT_EQ(hits.size(), expected.size());
    for (std::size_t i = 0; i < hits.size(); ++i) {
        EXPECT_EQ(hits[i].owner, expected[i].first) << "hit " << i;
        EXPECT_NEAR(hits[i].distance, expected[i].second, kTol) << "hit " << i;
    }
}

struct BoxCastCase {
    const char* name;
    PhysicsVec2 origin, size;
    float angleDeg;
    PhysicsVec2 direction;
    float distance;
    std::uint32_t mask;
    Expected expected;
};

// Distances are how far the box travels before contact, not gaps between centres. A unit box
// starts with its front at 0.5, so owner 10 is reached after 2.5 - 0.5 = 2. A body already
// overlapped at the start counts as a hit at 0.
TEST_F(Battlefield, BoxCastHitsInDistanceOrderThroughTheLayerMask) {
    // Half the diagonal of a unit box, about 0.707. Turned by 45 degrees, the box leads with a
    // corner that far ahead, so owner 10 is met after about 1.793 instead of 2.
    const float d45 = 0.5f * std::sqrt(2.0f);
    // In the wide case the box spans y -3 to 3 and catches owner 14, whose lower edge is at 2.5,
    // after 4.5 - 0.5 = 4; the polygon's tip at -3.5 stays just outside. Going down, the box
    // bottom at -0.5 meets that tip after 3.
    const BoxCastCase cases[] = {
        {"everything along +x", {0, 0}, {1, 1}, 0, {1, 0}, 20, kAllPhysicsLayers,
         {{13, 0}, {10, 2}, {11, 5}, {12, 8}}},
        {"mask drops the overlapped layer", {0, 0}, {1, 1}, 0, {1, 0}, 20, Layer(1) | Layer(2),
         {{10, 2}, {11, 5}, {12, 8}}},
        {"one layer only", {0, 0}, {1, 1}, 0, {1, 0}, 20, Layer(2), {{11, 5}}},
        {"distance limits", {0, 0}, {1, 1}, 0, {1, 0}, 4, kAllPhysicsLayers, {{13, 0}, {10, 2}}},
        {"direction need not be unit", {0, 0}, {1, 1}, 0, {3, 0}, 20, kAllPhysicsLayers,
         {{13, 0}, {10, 2}, {11, 5}, {12, 8}}},
        {"rotated box reaches sooner", {0, 0}, {1, 1}, 45, {1, 0}, 20, kAllPhysicsLayers,
         {{13, 0}, {10, 2.5f - d45}, {11, 5.5f - d45}, {12, 8.5f - d45}}},
        {"a wide box also sweeps the side", {0, 0}, {1, 6}, 0, {1, 0}, 20, kAllPhysicsLayers,
         {{13, 0}, {10, 2}, {14, 4}, {11, 5}, {12, 8}}},
        {"backwards only the overlap", {0, 0}, {1, 1}, 0, {-1, 0}, 20, kAllPhysicsLayers, {{13, 0}}},
        {"down onto the polygon's tip", {0, 0}, {1, 1}, 0, {0, -1}, 20, kAllPhysicsLayers, {{13, 0}, {16, 3}}},
        {"zero direction keeps the overlaps", {0, 0}, {1, 1}, 0, {0, 0}, 20, kAllPhysicsLayers, {{13, 0}}},
    };
    for (const BoxCastCase& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectHits(world.BoxCast(c.origin, c.size, c.angleDeg, c.direction, c.distance, c.mask), c.expected);
    }

    // The table compares owners and distances; this repeat of its first case checks points,
    // normals and handles, and leaves the mask to its default.
    const std::vector<PhysicsHit> hits = world.BoxCast({0, 0}, {1, 1}, 0, {1, 0}, 20);
    ASSERT_EQ(hits.size(), 4u);
    EXPECT_EQ(hits[0].point, (PhysicsVec2{0, 0}));   // overlapping at the start: the origin
    // An initial overlap has no contact face to take a normal from, so the reversed cast direction
    // is expected, exactly.
    EXPECT_EQ(hits[0].normal, (PhysicsVec2{-1, 0}));
    EXPECT_EQ(hits[1].body, Handle(10));
    EXPECT_NEAR(hits[1].point.x, 2.5f, kTol);        // on the near face
    EXPECT_NEAR(hits[1].normal.x, -1.0f, kTol);
    EXPECT_NEAR(hits[1].normal.y, 0.0f, kTol);
    EXPECT_NEAR(hits[2].point.x, 5.5f, kTol);        // the circle's nearest point
    EXPECT_NEAR(hits[2].point.y, 0.0f, kTol);
    EXPECT_NEAR(hits[2].normal.x, -1.0f, kTol);
}

// The expected distance runs from the circle's centre to the nearest point of the collider, and is
// 0 when the centre lies inside it.
struct OverlapCase {
    const char* name;
    PhysicsVec2 center;
    float radius;
    std::uint32_t mask;
    Expected expected;
};

// From x = 1.3, owner 13's edge at 0.3 is 1.0 away and owner 10's face at 2.5 is 1.2 away, both
// within 1.25. In the skin case the gap is 1.006 - 0.5 = 0.506: radius 0.5 must miss, though a
// 0.01 skin would shrink the gap to 0.496 and turn it into a hit.
TEST_F(Battlefield, OverlapCircleFindsTheNearestFirstAndAllInOrder) {
    const OverlapCase cases[] = {
        {"two targets, nearest first", {1.3f, 0}, 1.25f, kAllPhysicsLayers, {{13, 1.0f}, {10, 1.2f}}},
        {"masked to one layer", {1.3f, 0}, 1.25f, Layer(1), {{10, 1.2f}}},
        {"centre inside a box", {3, 0.2f}, 0.1f, kAllPhysicsLayers, {{10, 0}}},
        {"empty space", {5, -2}, 0.5f, kAllPhysicsLayers, {}},
        {"a disabled body is not there", {4.5f, 0}, 0.2f, kAllPhysicsLayers, {}},
        {"just short of a box edge (no skin)", {3, 1.006f}, 0.5f, kAllPhysicsLayers, {}},
        {"just reaching it", {3, 1.006f}, 0.51f, kAllPhysicsLayers, {{10, 0.506f}}},
        {"polygon tip", {0, -3}, 0.6f, kAllPhysicsLayers, {{16, 0.5f}}},
    };
    for (const OverlapCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<PhysicsHit> all = world.OverlapCircleAll(c.center, c.radius, c.mask);
        ExpectHits(all, c.expected);
        const std::optional<PhysicsHit> first = world.OverlapCircle(c.center, c.radius, c.mask);
        // Stops before all.front() could be called on an empty vector.
        ASSERT_EQ(first.has_value(), !all.empty());
        if (first) {
            EXPECT_EQ(first->body, all.front().body);
        }
    }
    // The normal points from the collider towards the query centre, here +x from owner 13's edge.
    const PhysicsHit near = *world.OverlapCircle({1.3f, 0}, 1.25f);
    EXPECT_NEAR(near.point.x, 0.3f, kTol);
    EXPECT_NEAR(near.normal.x, 1.0f, kTol);
}

struct RayCase {
    const char* name;
    PhysicsVec2 origin, direction;
    float distance;
    std::uint32_t mask;
    Expected expected;
};

// A ray starting inside a collider must report it at distance 0. Box2D's own shape ray casts miss
// in that situation, so these rows pin the engine's rule.
TEST_F(Battlefield, RayCastFirstAndAll) {
    // From (0, -2.5) along (1, 1) the ray meets the face x = 2.5 at y = 0, a true length of about
    // 3.54. Measuring in multiples of the unnormalised direction would give 2.5 instead.
    const float diag = 2.5f * std::sqrt(2.0f);
    const RayCase cases[] = {
        {"from inside a circle", {0, 0}, {1, 0}, 20, kAllPhysicsLayers, {{13, 0}, {10, 2.5f}, {11, 5.5f}, {12, 8.5f}}},
        {"from outside", {-1, 0}, {1, 0}, 20, kAllPhysicsLayers, {{13, 0.7f}, {10, 3.5f}, {11, 6.5f}, {12, 9.5f}}},
        {"from inside a box", {3, 0}, {1, 0}, 1, kAllPhysicsLayers, {{10, 0}}},
        {"slanted onto a face", {0, -2.5f}, {1, 1}, 4, kAllPhysicsLayers, {{10, diag}}},
        {"too short", {0, 0}, {1, 0}, 2.4f, Layer(1), {}},
        {"pointing away", {-1, 0}, {-1, 0}, 20, kAllPhysicsLayers, {}},
        {"masked", {-1, 0}, {1, 0}, 20, Layer(2), {{11, 6.5f}}},
    };
    for (const RayCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<PhysicsHit> all = world.RayCastAll(c.origin, c.direction, c.distance, c.mask);
        ExpectHits(all, c.expected);
        const std::optional<PhysicsHit> first = world.RayCast(c.origin, c.direction, c.distance, c.mask);
        ASSERT_EQ(first.has_value(), !all.empty());
        if (first) {
            EXPECT_EQ(first->body, all.front().body);
        }
    }
    // The normal belongs to the face that was struck, so it stays (-1, 0) although the ray arrives
    // at 45 degrees.
    const PhysicsHit slanted = *world.RayCast({0, -2.5f}, {1, 1}, 4);
    EXPECT_NEAR(slanted.point.x, 2.5f, kTol);
    EXPECT_NEAR(slanted.point.y, 0.0f, kTol);
    EXPECT_NEAR(slanted.normal.x, -1.0f, kTol);
    EXPECT_NEAR(slanted.normal.y, 0.0f, kTol);
}

TEST_F(Battlefield, QueriesSeeTheLastTransform) {
    // No step in between: a query right after SetTransform sees the new pose.
    world.SetTransform(Handle(10), {3, 5}, 0);
    // With owner 10 lifted to y = 5 the ray passes beneath it. The layer 1 mask removes owners 13
    // and 11, which leaves 12 as the nearest.
    EXPECT_EQ(world.RayCast({0, 0}, {1, 0}, 20, Layer(1))->owner, 12u);
    world.SetTransform(Handle(12), {9, 0}, 45);  // a corner now points back along the ray
    EXPECT_NEAR(world.RayCast({0, 0}, {1, 0}, 20, Layer(1))->distance, 9.0f - std::sqrt(0.5f), kTol);
    world.SetTransform(Handle(10), {3, 0}, 0);
    EXPECT_EQ(world.RayCast({0, 0}, {1, 0}, 20, Layer(1))->owner, 10u);
    world.DestroyBody(Handle(10));
    EXPECT_EQ(world.RayCast({0, 0}, {1, 0}, 20, Layer(1))->owner, 12u);
    // Enabling must bring the body back into queries at once, just as moving and destroying take
    // effect at once.
    world.SetEnabled(Handle(15), true);
    EXPECT_EQ(world.OverlapCircle({4.5f, 0}, 0.1f)->owner, 15u);
}

// The box's near face is at 5 + 1 - 0.5 = 5.5 and the circle's edge at 5 - 1 - 0.5 = 3.5. The
// farther collider is added first, so taking the first one added would give the wrong answer.
TEST(PhysicsQueries, OneHitPerBodyFromItsNearestCollider) {
    PhysicsWorld world;
    const BodyHandle h = world.CreateBody(7, BodyDesc{.position = {5, 0}});
    world.AddCollider(h, ColliderDesc::Box({1, 1}, {1, 0}));                  // the far collider
    const ColliderHandle near = world.AddCollider(h, ColliderDesc::Circle(0.5f, {-1, 0}));
    const std::vector<PhysicsHit> hits = world.RayCastAll({0, 0}, {1, 0}, 20);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].collider, near);
    EXPECT_NEAR(hits[0].distance, 3.5f, kTol);
}

}  // namespace

namespace {

// The first contact of a box swept against a polygon, by plain conservative
// advancement on Box2D's distance routine: slow, but independent of the cast.
std::optional<float> SlowFirstContact(const b2PolygonShape& caster, const b2Transform& start, b2Vec2 dir,
                                      float maxDistance, const b2PolygonShape& target, const b2Transform& xf) {
    b2DistanceInput input;
    input.proxyA.Set(&caster, 0);
    input.proxyB.Set(&target, 0);
    input.transformA = start;
    input.transformB = xf;
    // Measures between the bare polygons, leaving out their skin radius.
    input.useRadii = false;
    float t = 0.0f;
    for (int i = 0; i < 200; ++i) {
        // Only the position moves; the rotation stays as it was at the start, so this is a pure
        // translation.
        input.transformA.p = start.p + t * dir;
        b2SimplexCache cache;
        // b2Distance reads the count to decide whether to warm-start, and the struct does not
        // initialise it.
        cache.count = 0;
        b2DistanceOutput out;
        b2Distance(&out, &cache, &input);
        if (out.distance <= 1.0e-5f) return t;
        const b2Vec2 n = (1.0f / out.distance) * (out.pointB - out.pointA);
        // Speed at which the gap shrinks along the line between the closest points. If it is not
        // positive, the motion runs along or away from a separating plane, and convex shapes can
        // then never meet.
        const float closing = b2Dot(dir, n);
        if (closing <= 1.0e-7f) return std::nullopt;
        // A gap of 2 closing at 0.5 allows a step of 4. The shapes cannot touch before the gap
        // along n is used up, so t approaches the first contact without jumping past it.
        t += out.distance / closing;
        if (t > maxDistance) return std::nullopt;
    }
    return t;
}

// Each of the 60 rounds casts one box at 8 targets and judges every target separately, giving 480
// comparisons.
TEST(PhysicsQueries, BoxCastsAgreeWithSlowAdvancementOnRotatedBoxesAndPolygons) {
    std::mt19937 rng(4242);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f), angle(-180.0f, 180.0f), spread(-3.0f, 3.0f);
    int hits = 0, misses = 0, starts = 0;
    for (int round = 0; round < 60; ++round) {
        PhysicsWorld world;
        // Pairs a body in the world with the same shape and pose in plain Box2D terms, as input
        // for the slow method.
        struct Target {
            BodyHandle handle;
            b2PolygonShape shape;
            b2Transform xf;
        };
        std::vector<Target> targets;
        for (int i = 0; i < 8; ++i) {
            Target t;
            const PhysicsVec2 at{spread(rng) + 4.0f, spread(rng)};
            const float deg = angle(rng);
            ColliderDesc desc = ColliderDesc::Box({0.2f + unit(rng), 0.2f + unit(rng)});
            // Targets 0, 3 and 6 become an irregular quadrilateral. The box size is drawn
            // beforehand in either case, so each target uses up the same number of random values.
            if (i % 3 == 0) desc = ColliderDesc::Polygon({{-0.5f, -0.4f}, {0.6f, -0.1f}, {0.2f, 0.5f}, {-0.3f, 0.3f}});
            t.handle = world.CreateBody(static_cast<PhysicsOwner>(i + 1), BodyDesc{.position = at, .angleDeg = deg});
            world.AddCollider(t.handle, desc);
            if (desc.shape == ColliderDesc::Shape::Box) {
                // SetAsBox takes half extents, while ColliderDesc sizes are full ones.
                t.shape.SetAsBox(0.5f * desc.size.x, 0.5f * desc.size.y);
            } else {
                std::vector<b2Vec2> pts;
                for (PhysicsVec2 p : desc.points) pts.emplace_back(p.x, p.y);
                t.shape.Set(pts.data(), static_cast<int32>(pts.size()));
            }
            t.shape.m_radius = 0.0f;
            t.xf = b2Transform(b2Vec2(at.x, at.y), b2Rot(deg * std::numbers::pi_v<float> / 180.0f));
            targets.push_back(t);
        }
        const PhysicsVec2 size{0.1f + unit(rng), 0.1f + unit(rng)};
        const float casterDeg = round % 4 == 0 ? 0.0f : angle(rng);
        // Up to 0.3 radians either side of +x, where the targets lie. Every fifth round turns
        // about half a circle, away from target centres at x 1 or more, which favours misses and
        // initial overlaps.
        const float heading = 0.6f * (unit(rng) - 0.5f) + (round % 5 == 0 ? 3.14159f : 0.0f);
        const b2Vec2 dir(std::cos(heading), std::sin(heading));
        const PhysicsVec2 origin{spread(rng) * 0.3f, spread(rng)};
        b2PolygonShape caster;
        caster.SetAsBox(0.5f * size.x, 0.5f * size.y);
        caster.m_radius = 0.0f;
        const b2Transform start(b2Vec2(origin.x, origin.y), b2Rot(casterDeg * std::numbers::pi_v<float> / 180.0f));

        // The direction has unit length, so the cast's distance and the slow method's t are in the
        // same units.
        const std::vector<PhysicsHit> result = world.BoxCast(origin, size, casterDeg, {dir.x, dir.y}, 9.0f);
        for (const Target& t : targets) {
            SCOPED_TRACE(testing::Message() << "round " << round << " target " << t.handle.index);
            const std::optional<float> slow = SlowFirstContact(caster, start, dir, 9.0f, t.shape, t.xf);
            // Results are sorted by distance rather than by target, so look the body up by its
            // handle.
            const auto it = std::find_if(result.begin(), result.end(),
                                         [&](const PhysicsHit& h) { return h.body == t.handle; });
            ASSERT_EQ(it != result.end(), slow.has_value());
            if (!slow) {
                ++misses;
                continue;
            }
            EXPECT_NEAR(it->distance, *slow, kTol);
            // Exact comparison works because the slow method returns its untouched initial 0 when
            // the shapes touch on the first pass. Such a hit has no surface point to check.
            if (*slow == 0.0f) {
                ++starts;
                EXPECT_EQ(it->point, origin);
                continue;
            }
            ++hits;
            // The point is on the target's surface, the normal a unit vector
            // facing back against the cast.
            b2DistanceInput input;
            const b2Vec2 point(it->point.x, it->point.y);
            // The hit point becomes a one-vertex shape without radius. It is already in world
            // space, hence the identity transform below.
            input.proxyA.Set(&point, 1, 0.0f);
            input.proxyB.Set(&t.shape, 0);
            input.transformA.SetIdentity();
            input.transformB = t.xf;
            input.useRadii = false;
            b2SimplexCache cache;
            cache.count = 0;
            b2DistanceOutput out;
            b2Distance(&out, &cache, &input);
            EXPECT_LT(out.distance, kTol);
            // A step of 0.01 along the normal must leave the polygon, which shows that the normal
            // points outwards.
            EXPECT_FALSE(t.shape.TestPoint(t.xf, point + 0.01f * b2Vec2(it->normal.x, it->normal.y)));
            EXPECT_NEAR(std::hypot(it->normal.x, it->normal.y), 1.0f, 1e-4f);
            EXPECT_LT(it->normal.x * dir.x + it->normal.y * dir.y, 0.0f);
        }
    }
    // The seeded rounds cover all three outcomes.
    EXPECT_GT(hits, 50);
    // Without these floors a change to the ranges above could leave one branch of the comparison
    // untested while the test still passed.
    EXPECT_GT(misses, 50);
    EXPECT_GT(starts, 0);
}

}  // namespace
