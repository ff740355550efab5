/*
 * Checks when a PhysicsWorld reports contacts, to whom and in what order. The tests let a
 * ContactLog record the callbacks and mostly compare its text with a string worked out by hand. In
 * a step that starts a lasting contact, both sides hear their enter and then both their stay; when
 * a contact ends, both hear an exit. A change made between steps ends the contact at once, but its
 * exits wait for the next Step. Changes made inside a callback have their exits sent before that
 * same Step returns.
 */
#include "ContactLog.h"
#include "engine/log/Log.h"
#include "engine/physics/PhysicsWorld.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

using namespace engine;
using engine::test::ContactLog;

namespace {

// Two bodies: a ship-like circle (owner 1, layer 3) at the origin and an
// enemy-like box (owner 2, layer 5) parked far away until a script moves it
// onto the circle.
struct TwoBodies {
    // The circle is created first and hears first in the expected texts. The box is the first
    // collider of b, which is why tests can name it as ColliderHandle{b, 1}.
    TwoBodies() {
        world.SetContactListener(&log);
        a = world.CreateBody(1, BodyDesc{.layer = 3});
        world.AddCollider(a, ColliderDesc::Circle(0.5f));
        b = world.CreateBody(2, BodyDesc{.position = {10.0f, 0.0f}, .layer = 5});
        world.AddCollider(b, ColliderDesc::Box({1.0f, 1.0f}));
    }
    // Marking after the step puts all of its callbacks in front of one '|', so a silent step shows
    // as a bare '|'.
    void Step() {
        world.Step(1.0f / 60.0f);
        log.Mark();
    }
    // At x = 0.7 the box's left edge lies at 0.2, well inside the circle's radius of 0.5.
    void Touch() { world.SetTransform(b, {0.7f, 0.0f}, 0.0f); }
    void Apart() { world.SetTransform(b, {10.0f, 0.0f}, 0.0f); }
    // Both turn the owner given to a callback into a handle. An owner other than 1 counts as the
    // box, so they fit only this pair of bodies.
    BodyHandle Handle(PhysicsOwner owner) const { return owner == 1 ? a : b; }
    BodyHandle Other(PhysicsOwner owner) const { return owner == 1 ? b : a; }

    // Members are destroyed in reverse order of declaration, so the log must stay above the world
    // for the listener to be alive while the world is torn down.
    ContactLog log;  // outlives the world
    PhysicsWorld world;
    BodyHandle a, b;
};

// Each value stands for one change to the fixture. Step alone lets callbacks out; the effect of
// the others is read from the text that later steps add.
enum class Op { Step, Touch, Apart, DisableA, EnableA, DestroyB, DestroyBDelivered, BlockLayers, AllowLayers };

struct ScriptCase {
    const char* name;
    std::vector<Op> ops;
    const char* expected;
};

TEST(PhysicsContacts, SequencesFollowTheScript) {
    const ScriptCase cases[] = {
        {"enter once then stay every step", {Op::Touch, Op::Step, Op::Step, Op::Step},
         "E1>2 E2>1 S1>2 S2>1|S1>2 S2>1|S1>2 S2>1|"},
        {"exit on separation", {Op::Touch, Op::Step, Op::Apart, Op::Step, Op::Step},
         "E1>2 E2>1 S1>2 S2>1|X1>2 X2>1||"},
        {"exit on disable, enter again on enable",
         {Op::Touch, Op::Step, Op::DisableA, Op::Step, Op::Step, Op::EnableA, Op::Step},
         "E1>2 E2>1 S1>2 S2>1|X1>2 X2>1||E1>2 E2>1 S1>2 S2>1|"},
        {"disable and enable between steps is an exit and a new enter",
         {Op::Touch, Op::Step, Op::DisableA, Op::EnableA, Op::Step},
         "E1>2 E2>1 S1>2 S2>1|X1>2 X2>1 E1>2 E2>1 S1>2 S2>1|"},
        {"exit on destroy, then silence", {Op::Touch, Op::Step, Op::DestroyB, Op::Step, Op::Step},
         "E1>2 E2>1 S1>2 S2>1|X1>2 X2>1||"},
        {"a destroy whose exits the caller delivered queues none",
         {Op::Touch, Op::Step, Op::DestroyBDelivered, Op::Step, Op::Step}, "E1>2 E2>1 S1>2 S2>1|||"},
        {"disabled body never enters", {Op::DisableA, Op::Touch, Op::Step, Op::Step}, "||"},
        {"a touch undone before the step is never seen", {Op::Touch, Op::Apart, Op::Step}, "|"},
        {"blocked layers never touch", {Op::BlockLayers, Op::Touch, Op::Step, Op::Step}, "||"},
        {"blocking the layers ends a contact", {Op::Touch, Op::Step, Op::BlockLayers, Op::Step, Op::Step},
         "E1>2 E2>1 S1>2 S2>1|X1>2 X2>1||"},
        {"allowing the layers again starts it",
         {Op::BlockLayers, Op::Touch, Op::Step, Op::AllowLayers, Op::Step},
         "|E1>2 E2>1 S1>2 S2>1|"},
    };
    for (const ScriptCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new fixture for each case, because blocked layers and destroyed bodies would otherwise
        // carry over into the next script.
        TwoBodies s;
        for (Op op : c.ops) {
            switch (op) {
                case Op::Step: s.Step(); break;
                case Op::Touch: s.Touch(); break;
                case Op::Apart: s.Apart(); break;
                case Op::DisableA: s.world.SetEnabled(s.a, false); break;
                case Op::EnableA: s.world.SetEnabled(s.a, true); break;
                case Op::DestroyB: EXPECT_TRUE(s.world.DestroyBody(s.b)); break;
                case Op::DestroyBDelivered:
                    EXPECT_TRUE(s.world.DestroyBody(s.b, PhysicsWorld::Exits::Delivered));
                    // The pair is gone before the next step, just as with queued exits; the bare
                    // '|' of the steps that follow shows that no exit was kept for later.
                    EXPECT_FALSE(s.world.IsTouching(s.a, s.b));
                    EXPECT_EQ(s.world.TouchingPairCount(), 0u);
                    break;
                case Op::BlockLayers: s.world.SetLayerCollision(5, 3, false); break;
                // Written as (3, 5) where the blocking used (5, 3): the order of the two layers
                // must not matter, so this undoes it.
                case Op::AllowLayers: s.world.SetLayerCollision(3, 5, true); break;
            }
        }
        EXPECT_EQ(s.log.text, c.expected);
    }
}

// Self is the body whose callback is running and Other is its partner, so the same act hits a
// different body depending on the actor.
enum class Act { DestroySelf, DestroyOther, DisableSelf, DisableOther, DestroyBoth, DestroySelfDelivered };

struct CallbackCase {
    const char* name;
    ContactLog::Phase phase;
    PhysicsOwner actor;
    Act act;
    const char* expected;
};

// The script: touch, three steps (the third after separating). The actor does
// its act the first time it hears the given phase.
TEST(PhysicsContacts, CallbacksMayDestroyOrDisableEitherBody) {
    using P = ContactLog::Phase;
    // An exit goes only to a side that has heard its enter. If owner 1 destroys itself on its
    // enter, E2>1 is still unsent and is dropped, which leaves "E1>2 X1>2". If owner 2 acts on its
    // enter, both sides have heard one, so both exits follow and the stays are dropped. If owner 1
    // destroys itself on stay, S2>1 is dropped but both exits go out.
    const CallbackCase cases[] = {
        {"first hearer destroys itself on enter", P::Enter, 1, Act::DestroySelf, "E1>2 X1>2|||"},
        {"first hearer destroys the other on enter", P::Enter, 1, Act::DestroyOther, "E1>2 X1>2|||"},
        {"second hearer destroys itself on enter", P::Enter, 2, Act::DestroySelf, "E1>2 E2>1 X1>2 X2>1|||"},
        {"second hearer destroys the other on enter", P::Enter, 2, Act::DestroyOther,
         "E1>2 E2>1 X1>2 X2>1|||"},
        {"pooled (disabled) on enter", P::Enter, 1, Act::DisableSelf, "E1>2 X1>2|||"},
        {"other pooled on enter", P::Enter, 1, Act::DisableOther, "E1>2 X1>2|||"},
        {"both destroyed on enter", P::Enter, 1, Act::DestroyBoth, "E1>2 X1>2|||"},
        {"destroys itself on stay", P::Stay, 1, Act::DestroySelf, "E1>2 E2>1 S1>2 X1>2 X2>1|||"},
        {"disables the other on stay", P::Stay, 2, Act::DisableOther, "E1>2 E2>1 S1>2 S2>1 X1>2 X2>1|||"},
        {"destroys itself on exit", P::Exit, 1, Act::DestroySelf,
         "E1>2 E2>1 S1>2 S2>1|S1>2 S2>1|X1>2 X2>1|"},
        {"destroys the other on exit", P::Exit, 1, Act::DestroyOther,
         "E1>2 E2>1 S1>2 S2>1|S1>2 S2>1|X1>2 X2>1|"},
        // Told that the exits are out: while enters are still to go, they are queued all the
        // same (the other side has not even heard its enter yet); later, none is.
        {"destroys itself on enter, exits delivered", P::Enter, 1, Act::DestroySelfDelivered, "E1>2 X1>2|||"},
        {"destroys itself on stay, exits delivered", P::Stay, 1, Act::DestroySelfDelivered, "E1>2 E2>1 S1>2|||"},
    };
    for (const CallbackCase& c : cases) {
        SCOPED_TRACE(c.name);
        TwoBodies s;
        bool done = false;
        s.log.SetHook([&](P phase, PhysicsOwner self, PhysicsOwner) {
            if (done || phase != c.phase || self != c.actor) return;
            // Set before the act, so that a callback following from the act cannot carry it out a
            // second time.
            done = true;
            switch (c.act) {
                case Act::DestroySelf: EXPECT_TRUE(s.world.DestroyBody(s.Handle(self))); break;
                case Act::DestroyOther: EXPECT_TRUE(s.world.DestroyBody(s.Other(self))); break;
                case Act::DisableSelf: EXPECT_TRUE(s.world.SetEnabled(s.Handle(self), false)); break;
                case Act::DisableOther: EXPECT_TRUE(s.world.SetEnabled(s.Other(self), false)); break;
                case Act::DestroyBoth:
                    // Both calls must succeed: destroying the partner inside the callback may not
                    // spoil the handle of the body that is hearing it.
                    EXPECT_TRUE(s.world.DestroyBody(s.Other(self)));
                    EXPECT_TRUE(s.world.DestroyBody(s.Handle(self)));
                    break;
                case Act::DestroySelfDelivered:
                    EXPECT_TRUE(s.world.DestroyBody(s.Handle(self), PhysicsWorld::Exits::Delivered));
                    break;
            }
        });
        // Cases on enter or stay act in the first step, so the two later steps must stay silent.
        // Cases on exit need the separation before the third step to hear their phase at all.
        s.Touch();
        s.Step();
        s.Step();
        s.Apart();  // ignored when b is gone
        s.Step();
        EXPECT_TRUE(done);
        EXPECT_EQ(s.log.text, c.expected);
        EXPECT_EQ(s.world.TouchingPairCount(), 0u);
    }
}

TEST(PhysicsContacts, StepFromInsideACallbackIsRefused) {
    LogCapture capture;
    TwoBodies s;
    // The hook asks for a step in each callback. A refused step must leave the outer one
    // undisturbed, so the text is the same as for a plain touch without a hook.
    s.log.SetHook([&](ContactLog::Phase, PhysicsOwner, PhysicsOwner) { s.world.Step(1.0f / 60.0f); });
    s.Touch();
    s.Step();
    EXPECT_EQ(s.log.text, "E1>2 E2>1 S1>2 S2>1|");
    EXPECT_TRUE(capture.Contains("inside a contact callback"));
}

TEST(PhysicsContacts, SeveralCollidersOfOnePairCountAsOneContact) {
    // A second collider on the box; removing one keeps the pair touching.
    TwoBodies s;
    // The extra circle reaches over the box's left side, so that each of the two colliders can
    // hold the contact alone.
    const ColliderHandle extra = s.world.AddCollider(s.b, ColliderDesc::Circle(0.4f, {-0.3f, 0.0f}));
    // The fixture does not keep the box's collider handle, so it is rebuilt here from the body and
    // the number 1 of its first collider.
    const ColliderHandle first{s.b, 1};
    // With b at x = 0.8 the box's left edge is at 0.3, inside the ship's radius of 0.5. The extra
    // circle's centre is at 0.5, nearer than the radii's sum of 0.9. Taking the box away therefore
    // gives a plain stay, with no exit and new enter.
    s.world.SetTransform(s.b, {0.8f, 0.0f}, 0.0f);
    s.Step();
    EXPECT_TRUE(s.world.RemoveCollider(first));
    s.Step();
    EXPECT_TRUE(s.world.RemoveCollider(extra));
    // The handle was used up by the removal above, so a second removal must fail and may not cause
    // another exit.
    EXPECT_FALSE(s.world.RemoveCollider(extra));
    s.Step();
    EXPECT_EQ(s.log.text, "E1>2 E2>1 S1>2 S2>1|S1>2 S2>1|X1>2 X2>1|");
}

TEST(PhysicsContacts, AFastBodyCrossingWithinOneFrameStillEntersAndExits) {
    // Sub-steps catch what a single frame would tunnel past.
    TwoBodies s;
    // A sub-step of 1/480 s moves the box 0.375 units. One jump over the whole frame would go from
    // x = -1.5 to 1.5, and the box is clear of the circle at both ends.
    s.world.SetMaxSubStep(1.0f / 480.0f);
    s.world.SetTransform(s.b, {-1.5f, 0.0f}, 0.0f);
    s.world.SetVelocity(s.b, {180.0f, 0.0f});  // 3 units in one 1/60 s frame
    s.Step();
    // No stay appears because the pair is apart again when the frame ends.
    EXPECT_EQ(s.log.text, "E1>2 E2>1 X1>2 X2>1|");
}

TEST(PhysicsContacts, StaysGoInHandleOrderAndRunsRepeatExactly) {
    // A crowd of bullets over a few enemies moving in a fixed pattern: the whole
    // callback log must come out the same on every run, stays sorted by handle.
    auto run = [] {
        PhysicsWorld world;
        ContactLog log;
        world.SetContactListener(&log);
        std::vector<BodyHandle> enemies;
        for (int i = 0; i < 4; ++i) {
            enemies.push_back(world.CreateBody(100 + i, BodyDesc{.position = {i * 2.0f, 0.0f}, .layer = 1}));
            world.AddCollider(enemies.back(), ColliderDesc::Box({1.0f, 1.0f}));
        }
        for (int i = 0; i < 40; ++i) {
            // The bullets start 3 units below the row of enemies, and the 60 steps give them one
            // second to rise through it at 6 units per second.
            BodyHandle h = world.CreateBody(
                i, BodyDesc{.type = BodyType::Dynamic, .position = {i * 0.2f, -3.0f}, .velocity = {0.0f, 6.0f},
                            .layer = 2});
            world.AddCollider(h, ColliderDesc::Circle(0.1f));
        }
        world.SetLayerCollision(2, 2, false);
        for (int step = 0; step < 60; ++step) {
            for (int i = 0; i < 4; ++i) {
                // The enemies' places and angles depend only on the step number, so both runs get
                // identical input and a difference in the text can only come from the world.
                world.SetTransform(enemies[i], {i * 2.0f + 0.02f * step, 0.0f}, 3.0f * step);
            }
            world.Step(1.0f / 60.0f);
            log.Mark();
        }
        return log.text;
    };
    const std::string first = run();
    EXPECT_EQ(first, run());
    // Shows that contacts did happen; two empty logs would also have been equal.
    EXPECT_NE(first.find("E100>0"), std::string::npos);
    // The space after the 1 keeps this from matching "E0>100", which is a proper contact between a
    // bullet and an enemy.
    EXPECT_EQ(first.find("E0>1 "), std::string::npos);  // bullets never touch bullets

    PhysicsWorld world;
    ContactLog log;
    world.SetContactListener(&log);
    const BodyHandle hub = world.CreateBody(5, BodyDesc{});
    world.AddCollider(hub, ColliderDesc::Circle(1.0f));
    // Owner 7 is created before owner 6, so handle order and owner order disagree. The expected
    // text has the pair with 7 first, which shows that stays follow the handles.
    world.AddCollider(world.CreateBody(7, BodyDesc{.position = {0.5f, 0.0f}}), ColliderDesc::Circle(0.2f));
    world.AddCollider(world.CreateBody(6, BodyDesc{.position = {-0.5f, 0.0f}}), ColliderDesc::Circle(0.2f));
    world.Step(1.0f / 60.0f);
    // Drops the enters and stays of the first step, so that the text holds only the stays of the
    // second.
    log.text.clear();
    world.Step(1.0f / 60.0f);
    EXPECT_EQ(log.text, "S5>7 S7>5 S5>6 S6>5");
}

// The pairs in blocked are switched off before the bodies exist. The flag touches is the expected
// answer both of the matrix and of a real step.
struct LayerCase {
    int layerA, layerB;
    std::vector<std::pair<int, int>> blocked;
    bool touches;
};

TEST(PhysicsContacts, LayerMatrixDecidesWhoTouches) {
    const LayerCase cases[] = {
        {0, 0, {}, true},
        {3, 5, {{3, 5}}, false},
        {3, 5, {{5, 3}}, false},            // the matrix is symmetric
        {3, 5, {{3, 3}, {5, 5}}, true},     // other cells do not matter
        {16, 17, {{16, 16}}, true},         // layers above 15 are real layers too
        {31, 16, {{16, 31}}, false},
        {31, 31, {{31, 31}}, false},
        {0, 31, {{0, 30}, {1, 31}}, true},
    };
    for (const LayerCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.layerA << " vs " << c.layerB);
        PhysicsWorld world;
        ContactLog log;
        world.SetContactListener(&log);
        for (auto [x, y] : c.blocked) world.SetLayerCollision(x, y, false);
        EXPECT_EQ(world.GetLayerCollision(c.layerA, c.layerB), c.touches);
        EXPECT_EQ(world.GetLayerCollision(c.layerB, c.layerA), c.touches);
        const BodyHandle a = world.CreateBody(1, BodyDesc{.layer = c.layerA});
        world.AddCollider(a, ColliderDesc::Circle(0.5f));
        // The box's left edge is at 0.25, inside the circle's radius of 0.5, so the shapes always
        // overlap and only the layers can keep the bodies apart.
        const BodyHandle b = world.CreateBody(2, BodyDesc{.position = {0.5f, 0.0f}, .layer = c.layerB});
        world.AddCollider(b, ColliderDesc::Box({0.5f, 0.5f}));
        world.Step(1.0f / 60.0f);
        EXPECT_EQ(world.IsTouching(a, b), c.touches);
        EXPECT_EQ(log.text.empty(), !c.touches);
    }
}

// Only layers 1 and 2 are kept apart. While neither body moves, b goes from layer 0 to 2 and then
// to 3, so the contact starts, ends and starts again through the filter alone.
TEST(PhysicsContacts, ChangingABodysLayerRefilters) {
    PhysicsWorld world;
    ContactLog log;
    world.SetContactListener(&log);
    world.SetLayerCollision(1, 2, false);
    const BodyHandle a = world.CreateBody(1, BodyDesc{.layer = 1});
    world.AddCollider(a, ColliderDesc::Circle(0.5f));
    const BodyHandle b = world.CreateBody(2, BodyDesc{.layer = 0});
    world.AddCollider(b, ColliderDesc::Circle(0.5f));
    world.Step(1.0f / 60.0f);
    log.Mark();
    EXPECT_TRUE(world.SetLayer(b, 2));
    world.Step(1.0f / 60.0f);
    log.Mark();
    EXPECT_TRUE(world.SetLayer(b, 3));
    world.Step(1.0f / 60.0f);
    EXPECT_EQ(log.text, "E1>2 E2>1 S1>2 S2>1|X1>2 X2>1|E1>2 E2>1 S1>2 S2>1");
    EXPECT_EQ(world.LayerOf(b), 3);
}

}  // namespace

namespace {

TEST(PhysicsContacts, OneFrameCanHoldSeveralEntersAndExitsOfOnePair) {
    // A fast bullet crosses a ship with two separate hit circles inside one frame:
    // every sub-step's change is reported, in order.
    PhysicsWorld world;
    ContactLog log;
    world.SetContactListener(&log);
    // At 240 units per second the bullet stops at x = -1.5, -1, -0.5, 0, 0.5, 1, 1.5 and 2. It
    // touches a hit circle only within 0.3 units of its centre (0.25 + 0.05), so it touches at -1
    // and at 1 and is clear at the stops between.
    world.SetMaxSubStep(1.0f / 480.0f);
    const BodyHandle ship = world.CreateBody(1, BodyDesc{});
    world.AddCollider(ship, ColliderDesc::Circle(0.25f, {-1.0f, 0.0f}));
    world.AddCollider(ship, ColliderDesc::Circle(0.25f, {1.0f, 0.0f}));
    const BodyHandle bullet =
        world.CreateBody(2, BodyDesc{.type = BodyType::Dynamic, .position = {-2.0f, 0.0f}, .velocity = {240.0f, 0.0f}});
    world.AddCollider(bullet, ColliderDesc::Circle(0.05f));
    world.Step(1.0f / 60.0f);  // 0.5 units per sub-step
    // Enters and exits are reported for each sub-step, but there is no stay, since the pair is
    // apart at the end of the frame.
    EXPECT_EQ(log.text, "E1>2 E2>1 X1>2 X2>1 E1>2 E2>1 X1>2 X2>1");
    EXPECT_EQ(world.TouchingPairCount(), 0u);
}

// The change is applied between two steps to a pair that is already touching.
struct EndingCase {
    const char* name;
    std::function<void(TwoBodies&)> change;
};

TEST(PhysicsContacts, ChangesEndContactsAtOnceAndTheExitsFollowAtTheNextStep) {
    const EndingCase cases[] = {
        {"disable", [](TwoBodies& s) { s.world.SetEnabled(s.a, false); }},
        {"destroy", [](TwoBodies& s) { s.world.DestroyBody(s.b); }},
        {"last collider removed", [](TwoBodies& s) { s.world.RemoveCollider(ColliderHandle{s.b, 1}); }},
        {"layer moved out of reach",
         [](TwoBodies& s) {
             // Clearing this cell does nothing to the contact yet, as b is still on layer 5; the
             // move to layer 7 on the next line is what ends it.
             s.world.SetLayerCollision(3, 7, false);
             s.world.SetLayer(s.b, 7);
         }},
        {"matrix cell cleared", [](TwoBodies& s) { s.world.SetLayerCollision(5, 3, false); }},
    };
    for (const EndingCase& c : cases) {
        SCOPED_TRACE(c.name);
        TwoBodies s;
        s.Touch();
        s.Step();
        ASSERT_TRUE(s.world.IsTouching(s.a, s.b));
        c.change(s);
        EXPECT_FALSE(s.world.IsTouching(s.a, s.b));
        EXPECT_EQ(s.world.TouchingPairCount(), 0u);
        EXPECT_EQ(s.log.text, "E1>2 E2>1 S1>2 S2>1|");  // nothing is called outside a step
        // The first of these steps sends the waiting exits and the second must add only its '|',
        // so each exit is sent once.
        s.Step();
        s.Step();
        EXPECT_EQ(s.log.text, "E1>2 E2>1 S1>2 S2>1|X1>2 X2>1||");
    }
}

TEST(PhysicsContacts, ASlotReusedBeforeTheStepSendsTheExitToTheOldOwner) {
    // The box is destroyed and a new body takes its slot, touching the same
    // circle, before the next step: the old owner hears its exit (unless the
    // caller delivered it), the new one its enter.
    using Exits = PhysicsWorld::Exits;
    for (const auto& [exits, expected] :
         {std::pair{Exits::Queued, "E1>2 E2>1 S1>2 S2>1|X1>2 X2>1 E1>3 E3>1 S1>3 S3>1|"},
          std::pair{Exits::Delivered, "E1>2 E2>1 S1>2 S2>1|E1>3 E3>1 S1>3 S3>1|"}}) {
        SCOPED_TRACE(expected);
        TwoBodies s;
        s.Touch();
        s.Step();
        ASSERT_TRUE(s.world.DestroyBody(s.b, exits));
        // The new body has the old one's place, layer and shape and differs in its owner. Were the
        // contact remembered by slot alone, it would seem to go on, and owner 3 would hear a stay
        // without an enter.
        const BodyHandle fresh = s.world.CreateBody(3, BodyDesc{.position = {0.7f, 0.0f}, .layer = 5});
        s.world.AddCollider(fresh, ColliderDesc::Box({1.0f, 1.0f}));
        // Without the reused slot the rest of the test would prove nothing, so it stops here if
        // the index differs.
        ASSERT_EQ(fresh.index, s.b.index);
        EXPECT_FALSE(s.world.IsTouching(s.a, fresh));  // only a step finds contacts
        EXPECT_EQ(s.world.TouchingPairCount(), 0u);
        s.Step();
        EXPECT_EQ(s.log.text, expected);
        EXPECT_TRUE(s.world.IsTouching(s.a, fresh));
        // The old handle has the same index as the new body but an earlier generation, so it may
        // not pick up the new body's contact.
        EXPECT_FALSE(s.world.IsTouching(s.a, s.b));
        EXPECT_EQ(s.world.TouchingPairCount(), 1u);
    }
}

}  // namespace
