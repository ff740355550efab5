// The broad phase must never change an answer, only its speed: a seeded crowd
// of mixed bodies (tiny and huge, near and far off, on layers that partly
// collide) is checked after steps and after moves between steps against a
// brute-force test of every pair with Box2D's own overlap routine, at several
// cell sizes.
#include "engine/log/Log.h"
#include "engine/physics/PhysicsWorld.h"

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_polygon_shape.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <random>
#include <set>
#include <vector>

using namespace engine;

namespace {

constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;

struct Crowd {
    struct Member {
        BodyHandle handle;
        PhysicsOwner owner = 0;
        int layer = 0;
        PhysicsVec2 position;
        float angleDeg = 0.0f;
        ColliderDesc collider;
        bool enabled = true;
    };

    // spread < 1 packs the crowd closer (a swarm where every cell holds dozens of bodies).
    explicit Crowd(float cellSize, unsigned seed, float spread = 1.0f) : rng(seed), spread_(spread) {
        world.SetBroadPhaseCellSize(cellSize);
        world.SetLayerCollision(1, 1, false);  // bullets never meet bullets
        world.SetLayerCollision(2, 3, false);
        std::uniform_real_distribution<float> unit(0.0f, 1.0f);
        for (int i = 0; i < 260; ++i) {
            Member m;
            m.owner = static_cast<PhysicsOwner>(i + 1);
            m.layer = i % 4;
            const float kind = unit(rng);
            if (kind < 0.5f) {
                m.collider = ColliderDesc::Circle(0.05f + 0.3f * unit(rng));
            } else if (kind < 0.9f) {
                m.collider = ColliderDesc::Box({0.1f + 1.5f * unit(rng), 0.1f + 1.5f * unit(rng)});
            } else {
                m.collider = ColliderDesc::Polygon({{-0.4f, -0.3f}, {0.5f, -0.2f}, {0.1f, 0.6f}});
            }
            // Some colliders sit off their body's centre, some boxes turned on it.
            if (i % 5 == 1) {
                m.collider.offset = {0.2f, -0.15f};
                m.collider.angleDeg = m.collider.shape == ColliderDesc::Shape::Box ? 25.0f : 0.0f;
            }
            members.push_back(m);
        }
        // A boss-sized box far wider than any cell, and two bodies so far out that
        // their cells are clamped.
        members[0].collider = ColliderDesc::Box({30.0f, 4.0f});
        members[1].position = {4.0e7f, -4.0e7f};
        members[2].position = {4.0e7f + 0.2f, -4.0e7f};
        members[1].collider = members[2].collider = ColliderDesc::Circle(0.5f);
        members[1].layer = members[2].layer = 0;
        for (std::size_t i = 3; i < members.size(); ++i) Scatter(members[i]);
        for (Member& m : members) {
            m.handle = world.CreateBody(m.owner, BodyDesc{.position = m.position, .angleDeg = m.angleDeg, .layer = m.layer});
            EXPECT_TRUE(world.AddCollider(m.handle, m.collider));
        }
    }

    void Scatter(Member& m) {
        std::uniform_real_distribution<float> x(-12.0f * spread_, 12.0f * spread_), y(-20.0f * spread_, 20.0f * spread_),
            angle(-180.0f, 180.0f);
        m.position = {x(rng), y(rng)};
        m.angleDeg = angle(rng);
    }

    // Moves a third of the crowd (some far), toggles a few, and tells the world.
    void Shuffle() {
        std::uniform_int_distribution<int> pick(3, static_cast<int>(members.size()) - 1);
        std::uniform_real_distribution<float> nudge(-0.4f, 0.4f);
        for (int k = 0; k < 90; ++k) {
            Member& m = members[static_cast<std::size_t>(pick(rng))];
            if (k % 3 == 0) {
                Scatter(m);
            } else {
                m.position = m.position + PhysicsVec2{nudge(rng), nudge(rng)};
                m.angleDeg += 10.0f * nudge(rng);
            }
            world.SetTransform(m.handle, m.position, m.angleDeg);
        }
        for (int k = 0; k < 8; ++k) {
            Member& m = members[static_cast<std::size_t>(pick(rng))];
            m.enabled = !m.enabled;
            world.SetEnabled(m.handle, m.enabled);
        }
    }

    // Box2D's own shape for a member, without a polygon skin.
    static std::unique_ptr<b2Shape> ShapeOf(const ColliderDesc& d) {
        if (d.shape == ColliderDesc::Shape::Circle) {
            auto circle = std::make_unique<b2CircleShape>();
            circle->m_radius = d.radius;
            circle->m_p.Set(d.offset.x, d.offset.y);
            return circle;
        }
        auto polygon = std::make_unique<b2PolygonShape>();
        if (d.shape == ColliderDesc::Shape::Box) {
            polygon->SetAsBox(0.5f * d.size.x, 0.5f * d.size.y, b2Vec2(d.offset.x, d.offset.y), d.angleDeg * kDegToRad);
        } else {
            std::vector<b2Vec2> pts;
            for (PhysicsVec2 p : d.points) pts.emplace_back(p.x, p.y);
            polygon->Set(pts.data(), static_cast<int32>(pts.size()));
        }
        polygon->m_radius = 0.0f;
        return polygon;
    }
    static b2Transform TransformOf(const Member& m) {
        return b2Transform(b2Vec2(m.position.x, m.position.y), b2Rot(m.angleDeg * kDegToRad));
    }

    // Every pair that should touch, by brute force.
    std::set<std::pair<PhysicsOwner, PhysicsOwner>> ExpectedPairs() const {
        std::set<std::pair<PhysicsOwner, PhysicsOwner>> pairs;
        std::vector<std::unique_ptr<b2Shape>> shapes;
        for (const Member& m : members) shapes.push_back(ShapeOf(m.collider));
        for (std::size_t i = 0; i < members.size(); ++i) {
            for (std::size_t j = i + 1; j < members.size(); ++j) {
                const Member& a = members[i];
                const Member& b = members[j];
                if (!a.enabled || !b.enabled || !world.GetLayerCollision(a.layer, b.layer)) continue;
                if (b2TestOverlap(shapes[i].get(), 0, shapes[j].get(), 0, TransformOf(a), TransformOf(b))) {
                    pairs.emplace(a.owner, b.owner);
                }
            }
        }
        return pairs;
    }

    std::set<std::pair<PhysicsOwner, PhysicsOwner>> TouchingPairs() const {
        std::set<std::pair<PhysicsOwner, PhysicsOwner>> pairs;
        for (std::size_t i = 0; i < members.size(); ++i) {
            for (std::size_t j = i + 1; j < members.size(); ++j) {
                if (world.IsTouching(members[i].handle, members[j].handle)) {
                    pairs.emplace(members[i].owner, members[j].owner);
                }
            }
        }
        return pairs;
    }

    // Owners whose collider overlaps the circle, by brute force, in a layer mask.
    std::set<PhysicsOwner> ExpectedInCircle(PhysicsVec2 c, float r, std::uint32_t mask) const {
        b2CircleShape probe;
        probe.m_radius = r;
        const b2Transform at(b2Vec2(c.x, c.y), b2Rot(0.0f));
        std::set<PhysicsOwner> owners;
        for (const Member& m : members) {
            if (!m.enabled || ((mask >> m.layer) & 1u) == 0) continue;
            if (b2TestOverlap(&probe, 0, ShapeOf(m.collider).get(), 0, at, TransformOf(m))) owners.insert(m.owner);
        }
        return owners;
    }

    std::mt19937 rng;
    float spread_ = 1.0f;
    PhysicsWorld world;
    std::vector<Member> members;
};

std::set<PhysicsOwner> Owners(const std::vector<PhysicsHit>& hits) {
    std::set<PhysicsOwner> owners;
    for (const PhysicsHit& h : hits) owners.insert(h.owner);
    return owners;
}

TEST(PhysicsBroadPhase, FindsExactlyTheTouchingPairsAndOverlapsAtAnyCellSize) {
    struct Case {
        float cellSize, spread;
    };
    // The last two pack the crowd into a few cells: dozens of boxes per cell, most across
    // cell borders, each pair still counted once.
    for (const Case c : {Case{0.25f, 1.0f}, Case{1.0f, 1.0f}, Case{3.0f, 1.0f}, Case{40.0f, 1.0f}, Case{1.0f, 0.12f},
                         Case{0.25f, 0.12f}}) {
        const float cellSize = c.cellSize;
        SCOPED_TRACE(testing::Message() << "cell size " << cellSize << ", spread " << c.spread);
        Crowd crowd(cellSize, 77, c.spread);
        ASSERT_FLOAT_EQ(crowd.world.BroadPhaseCellSize(), cellSize);
        for (int round = 0; round < 4; ++round) {
            SCOPED_TRACE(testing::Message() << "round " << round);
            crowd.world.Step(1.0f / 60.0f);
            const auto expected = crowd.ExpectedPairs();
            EXPECT_EQ(crowd.TouchingPairs(), expected);
            EXPECT_EQ(crowd.world.TouchingPairCount(), expected.size());
            // The far-off pair (in clamped cells) is among them.
            if (round == 0) {
                EXPECT_TRUE(expected.contains({2, 3}));
            }
            // Queries between steps see the moves at once.
            crowd.Shuffle();
            std::uniform_real_distribution<float> x(-12.0f, 12.0f), y(-20.0f, 20.0f), r(0.1f, 4.0f);
            for (int q = 0; q < 12; ++q) {
                const PhysicsVec2 c{x(crowd.rng), y(crowd.rng)};
                const float radius = r(crowd.rng);
                const std::uint32_t mask = q % 2 == 0 ? kAllPhysicsLayers : 0b1010u;
                EXPECT_EQ(Owners(crowd.world.OverlapCircleAll(c, radius, mask)), crowd.ExpectedInCircle(c, radius, mask))
                    << "circle at (" << c.x << ", " << c.y << ") r " << radius;
            }
        }
    }
}

// Bodies moved by their velocities: slow ones stay within their cells for several steps, fast
// ones cross a cell or more each step, some turn between steps; either way the contacts and
// queries are those of their shapes where the steps put them.
TEST(PhysicsBroadPhase, BodiesMovedByTheirVelocitiesTouchWhereTheirShapesAre) {
    for (const float cellSize : {0.25f, 1.0f, 3.0f}) {
        SCOPED_TRACE(testing::Message() << "cell size " << cellSize);
        Crowd crowd(cellSize, 91);
        std::uniform_real_distribution<float> slow(-0.6f, 0.6f), fast(-90.0f, 90.0f), x(-12.0f, 12.0f),
            y(-20.0f, 20.0f), r(0.1f, 3.0f);
        for (std::size_t i = 3; i < crowd.members.size(); ++i) {
            const bool quick = i % 3 == 0;
            const PhysicsVec2 v = quick ? PhysicsVec2{fast(crowd.rng), fast(crowd.rng)} : PhysicsVec2{slow(crowd.rng), slow(crowd.rng)};
            ASSERT_TRUE(crowd.world.SetVelocity(crowd.members[i].handle, v));
        }
        for (int step = 0; step < 8; ++step) {
            SCOPED_TRACE(testing::Message() << "step " << step);
            crowd.world.Step(1.0f / 60.0f);
            for (Crowd::Member& m : crowd.members) m.position = *crowd.world.PositionOf(m.handle);
            const auto expected = crowd.ExpectedPairs();
            ASSERT_FALSE(expected.empty());
            EXPECT_EQ(crowd.TouchingPairs(), expected);
            for (int q = 0; q < 6; ++q) {
                const PhysicsVec2 c{x(crowd.rng), y(crowd.rng)};
                const float radius = r(crowd.rng);
                EXPECT_EQ(Owners(crowd.world.OverlapCircleAll(c, radius)), crowd.ExpectedInCircle(c, radius, kAllPhysicsLayers))
                    << "circle at (" << c.x << ", " << c.y << ") r " << radius;
            }
            // A few turn where they are and fly on at their new angle.
            for (std::size_t i = 3 + static_cast<std::size_t>(step); i < crowd.members.size(); i += 17) {
                Crowd::Member& m = crowd.members[i];
                m.angleDeg += 33.0f;
                crowd.world.SetTransform(m.handle, m.position, m.angleDeg);
            }
        }
    }
}

// A layer of a handful of bodies (the ship and its wingmen among the enemy bullets) meets the
// crowd's layers without the cells; whichever of two layers is the smaller, the pairs are the
// same as by brute force, and the crowd's own layers still meet one another by cell.
TEST(PhysicsBroadPhase, AFewBodiesOnALayerOfTheirOwnMeetTheCrowdLayersExactly) {
    for (const std::size_t few : {std::size_t{1}, std::size_t{3}, std::size_t{4}, std::size_t{6}}) {
        SCOPED_TRACE(testing::Message() << few << " on the sparse layers");
        Crowd crowd(1.0f, 123);
        // Layer 5 sits above the crowd's layers; layer 0 below them is thinned out to `few`
        // besides its boss-sized box and its far-off pair.
        for (std::size_t k = 0; k < few; ++k) {
            Crowd::Member& m = crowd.members[10 + k];
            m.layer = 5;
            ASSERT_TRUE(crowd.world.SetLayer(m.handle, 5));
        }
        std::size_t onZero = 0;
        for (std::size_t i = 3; i < crowd.members.size(); ++i) {
            Crowd::Member& m = crowd.members[i];
            if (m.layer != 0) continue;
            if (onZero++ < few) continue;
            m.layer = 2;
            ASSERT_TRUE(crowd.world.SetLayer(m.handle, 2));
        }
        crowd.world.SetLayerCollision(5, 3, false);
        for (int round = 0; round < 4; ++round) {
            SCOPED_TRACE(testing::Message() << "round " << round);
            crowd.world.Step(1.0f / 60.0f);
            const auto expected = crowd.ExpectedPairs();
            ASSERT_FALSE(expected.empty());
            EXPECT_EQ(crowd.TouchingPairs(), expected);
            EXPECT_EQ(crowd.world.TouchingPairCount(), expected.size());
            crowd.Shuffle();
        }
    }
}

TEST(PhysicsBroadPhase, ChangingTheCellSizeKeepsEveryContactAndRejectsBadSizes) {
    Crowd crowd(1.0f, 5);
    crowd.world.Step(1.0f / 60.0f);
    const auto before = crowd.TouchingPairs();
    ASSERT_FALSE(before.empty());
    for (const float bad : {0.0f, -1.0f, std::nanf(""), INFINITY}) {
        LogCapture capture;
        crowd.world.SetBroadPhaseCellSize(bad);
        EXPECT_TRUE(capture.Contains("SetBroadPhaseCellSize"));
        EXPECT_FLOAT_EQ(crowd.world.BroadPhaseCellSize(), 1.0f);
    }
    crowd.world.SetBroadPhaseCellSize(0.3f);
    EXPECT_EQ(Owners(crowd.world.OverlapCircleAll({0, 0}, 3.0f)), crowd.ExpectedInCircle({0, 0}, 3.0f, kAllPhysicsLayers));
    crowd.world.Step(1.0f / 60.0f);
    EXPECT_EQ(crowd.TouchingPairs(), before);  // nothing moved: no pair came or went
}

}  // namespace
