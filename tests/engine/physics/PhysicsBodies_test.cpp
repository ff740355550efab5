/*
 * Checks what a PhysicsWorld accepts and refuses for bodies and colliders: handles that have
 * outlived their body, unusable shapes and layers out of range, and then how velocity, gravity and
 * SetTransform move a body. Each test builds its own world, so nothing carries over between them.
 * Refusals show in the return values, and where an error must also be logged, a LogCapture is
 * created before the call that causes it.
 */
#include "engine/log/Log.h"
#include "engine/physics/PhysicsWorld.h"

#include <gtest/gtest.h>

#include <string>

using namespace engine;

namespace {

TEST(PhysicsBodies, StaleHandlesAreIgnoredEvenAfterTheSlotIsReused) {
    PhysicsWorld world;
    const BodyHandle old = world.CreateBody(1, BodyDesc{});
    const ColliderHandle oldCollider = world.AddCollider(old, ColliderDesc::Circle(1));
    ASSERT_TRUE(world.DestroyBody(old));
    // The new body differs from the old one in owner and position, so a call that slipped through
    // a stale handle would show in the checks at the end.
    const BodyHandle fresh = world.CreateBody(2, BodyDesc{.position = {4, 0}});
    world.AddCollider(fresh, ColliderDesc::Circle(1));
    ASSERT_EQ(fresh.index, old.index);  // the slot is reused...
    ASSERT_NE(fresh, old);              // ...under a new generation

    // Two kinds of bad handle must fare alike: one whose slot now belongs to another body, and a
    // default one that never came from CreateBody.
    for (BodyHandle h : {old, BodyHandle{}}) {
        EXPECT_FALSE(world.IsValid(h));
        EXPECT_FALSE(world.DestroyBody(h));
        EXPECT_FALSE(world.SetTransform(h, {0, 0}, 0));
        EXPECT_FALSE(world.SetVelocity(h, {1, 0}));
        EXPECT_FALSE(world.SetEnabled(h, false));
        EXPECT_FALSE(world.SetLayer(h, 2));
        EXPECT_FALSE(world.OwnerOf(h).has_value());
        EXPECT_FALSE(world.PositionOf(h).has_value());
        EXPECT_FALSE(world.AddCollider(h, ColliderDesc::Circle(1)));
        EXPECT_EQ(world.ColliderCount(h), 0u);
    }
    // A collider handle names its body by handle, so it goes stale with the old body, even though
    // the new body has a first collider too.
    EXPECT_FALSE(world.RemoveCollider(oldCollider));
    // The new body is untouched by all of that.
    EXPECT_EQ(world.OwnerOf(fresh), 2u);
    EXPECT_EQ(world.PositionOf(fresh), (PhysicsVec2{4, 0}));
    EXPECT_TRUE(world.IsEnabled(fresh));
    EXPECT_EQ(world.ColliderCount(fresh), 1u);
    EXPECT_EQ(world.BodyCount(), 1u);
}

struct BadCollider {
    const char* name;
    ColliderDesc desc;
    const char* field;
};

TEST(PhysicsBodies, BadCollidersAreRefusedWithOneErrorNamingTheField) {
    const BadCollider cases[] = {
        {"flat box", ColliderDesc::Box({0, 1}), "'size'"},
        {"negative box", ColliderDesc::Box({1, -2}), "'size'"},
        {"zero circle", ColliderDesc::Circle(0), "'radius'"},
        {"nan circle", ColliderDesc::Circle(std::nanf("")), "'radius'"},
        {"two points", ColliderDesc::Polygon({{0, 0}, {1, 0}}), "'points'"},
        {"nine points", ColliderDesc::Polygon({{0, 0}, {1, 0}, {2, 1}, {2, 2}, {1, 3}, {0, 3}, {-1, 2}, {-1, 1}, {-.5f, .5f}}),
         "'points'"},
        {"collinear points", ColliderDesc::Polygon({{0, 0}, {1, 1}, {2, 2}}), "'points'"},
        {"points on top of each other", ColliderDesc::Polygon({{0, 0}, {0, 0.001f}, {0.001f, 0}}), "'points'"},
    };
    PhysicsWorld world;
    const BodyHandle h = world.CreateBody(42, BodyDesc{});
    for (const BadCollider& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh capture for each case, so that the count of one line covers this refusal alone.
        LogCapture capture;
        EXPECT_FALSE(world.AddCollider(h, c.desc));
        ASSERT_EQ(capture.Lines().size(), 1u);
        EXPECT_TRUE(capture.Contains(c.field));
        EXPECT_TRUE(capture.Contains("owner 42"));
    }
    EXPECT_EQ(world.ColliderCount(h), 0u);
    // A concave outline is accepted as its convex hull.
    EXPECT_TRUE(world.AddCollider(h, ColliderDesc::Polygon({{-1, -1}, {1, -1}, {0, -0.5f}, {1, 1}, {-1, 1}})));
    EXPECT_TRUE(world.RayCast({3, -0.75f}, {-1, 0}, 5).has_value());  // the notch is filled in
}

TEST(PhysicsBodies, AnOutOfRangeLayerFallsBackToZero) {
    LogCapture capture;
    PhysicsWorld world;
    // CreateBody still makes the body and replaces the bad layer by 0, while SetLayer refuses a
    // bad layer and keeps the one in use.
    const BodyHandle h = world.CreateBody(9, BodyDesc{.layer = 40});
    EXPECT_EQ(world.LayerOf(h), 0);
    EXPECT_TRUE(capture.Contains("'layer'"));
    EXPECT_FALSE(world.SetLayer(h, -1));
    EXPECT_EQ(world.LayerOf(h), 0);
}

TEST(PhysicsBodies, VelocityMovesBodiesAndGravityActsOnDynamicOnly) {
    PhysicsWorld world;
    world.SetGravity({0, -10});
    const BodyHandle drifting = world.CreateBody(1, BodyDesc{.velocity = {2, 0}});
    const BodyHandle falling = world.CreateBody(2, BodyDesc{.type = BodyType::Dynamic});
    world.AddCollider(drifting, ColliderDesc::Circle(0.1f));
    world.AddCollider(falling, ColliderDesc::Circle(0.1f));
    world.Step(0.5f);  // split into 1/60 s sub-steps
    EXPECT_NEAR(world.PositionOf(drifting)->x, 1.0f, 1e-4f);
    EXPECT_NEAR(world.PositionOf(drifting)->y, 0.0f, 1e-6f);
    // Gravity of -10 over 0.5 s gives a speed of -5 and a fall of about 1.25 units. The sub-steps
    // make the distance slightly inexact, hence the loose bound of -1.
    EXPECT_LT(world.PositionOf(falling)->y, -1.0f);
    EXPECT_NEAR(world.VelocityOf(falling)->y, -5.0f, 1e-3f);

    world.SetTransform(drifting, {-3, 2}, 90);
    EXPECT_EQ(world.PositionOf(drifting), (PhysicsVec2{-3, 2}));
    EXPECT_NEAR(*world.AngleOf(drifting), 90.0f, 1e-4f);
    // The body was given a drift of 2 units per second, so it is stopped first; the position after
    // the step is then compared without a tolerance.
    world.SetVelocity(drifting, {0, 0});
    world.Step(1.0f / 60.0f);
    EXPECT_EQ(world.PositionOf(drifting), (PhysicsVec2{-3, 2}));
}

}  // namespace
