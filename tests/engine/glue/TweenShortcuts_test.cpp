// Tween shortcuts on engine objects, played by the World's TweenManager in the
// Tweens stage of a headless Application (fixed 1/60 s frames).
#include "engine/core/Application.h"
#include "engine/core/ServiceRegistry.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/TweenSystem.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Anything with color()/SetColor(Color) takes DOFade and DOColor.
struct Tint : Component {
    Color value = Color::White();
    Color color() const { return value; }
    void SetColor(Color c) { value = c; }
};

// Members are built in the order they are declared, and each needs the ones above it: world comes
// from app, Install must run before a test starts a tween, and t belongs to ship. Everything after
// app is a reference, so tests act on the live objects. gtest makes a new fixture for each test,
// so frame counts and the manager start afresh.
struct TweenFixture : ::testing::Test {
    Application app;
    World& world = app.world();
    TweenManager& tweens = TweenSystem::Install(app);
    SceneObject& ship = world.CreateObject("Ship");
    Transform& t = ship.transform();
};

TEST_F(TweenFixture, TheManagerIsAWorldServiceInstalledOnce) {
    // Compared by address: a second Install hands back the manager already there, so references
    // taken earlier, such as the fixture's, stay good.
    EXPECT_EQ(&TweenSystem::Install(app), &tweens);
    EXPECT_EQ(World::Current().services().Get<TweenManager>(), &tweens);
    EXPECT_EQ(TweenSystem::Of(world), &tweens);
}

// At 1/60 s a frame, 0.5 s is 30 frames: 15 frames give y = 3, 29 give about 5.8, and the 30th
// lands on 6.
TEST_F(TweenFixture, DOMoveArrivesAtItsEndOnTheFrameItsDurationRunsOut) {
    t.SetPosition({1.0f, 0.0f, 2.0f});
    int completedOnFrame = 0;
    DOMove(t, {1.0f, 6.0f, 2.0f}, 0.5f).SetEase(Ease::Linear).OnComplete([&] {
        completedOnFrame = static_cast<int>(world.time().frameCount());
    });
    app.RunFrames(15);
    EXPECT_NEAR(t.position().y, 3.0f, 1e-4f);
    app.RunFrames(14);
    EXPECT_LT(t.position().y, 6.0f);
    EXPECT_EQ(completedOnFrame, 0);
    app.RunFrame();
    // Exact equality, unlike the halfway check: the last step must land on the end value itself,
    // with no rounding left over.
    EXPECT_EQ(t.position(), Vec3(1.0f, 6.0f, 2.0f));
    EXPECT_EQ(completedOnFrame, 30);
    EXPECT_FALSE(tweens.IsTweening(&t));
}

TEST_F(TweenFixture, OnlyUnscaledTweensPlayAtTimeScaleZero) {
    SceneObject& menu = world.CreateObject("Menu");
    // Scaled time stands still from here on, while 30 frames still add up to 0.5 s of unscaled
    // time. SetUpdate(true) puts the menu's tween on the unscaled clock, so it finishes and the
    // ship's never leaves its start.
    world.time().SetTimeScale(0.0f);
    DOMove(t, {4.0f, 0.0f}, 0.5f);
    DOMove(menu.transform(), {4.0f, 0.0f}, 0.5f).SetUpdate(true);
    app.RunFrames(30);
    EXPECT_EQ(t.position(), Vec3(0.0f, 0.0f));
    EXPECT_EQ(menu.transform().position(), Vec3(4.0f, 0.0f));
}

// Silently means that neither OnComplete nor OnKill runs. Both tweens count into the same
// variable, so one stray call from the transform's or the component's tween fails the case.
TEST_F(TweenFixture, ATweenDiesSilentlyWithItsTarget) {
    struct Case {
        const char* name;
        std::function<void(World&, SceneObject&)> end;
    };
    const std::vector<Case> cases = {
        {"destroy", [](World& w, SceneObject& o) { w.Destroy(o); }},
        {"destroy at once", [](World& w, SceneObject& o) { w.DestroyImmediate(o); }},
        {"deactivate", [](World&, SceneObject& o) { o.SetActive(false); }},
        {"deactivate parent", [](World&, SceneObject& o) { o.transform().parent()->gameObject().SetActive(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneObject& wing = world.CreateObject("Wing", &ship);
        // In the destroy cases wing refers to an object that is gone, so the cleanup below asks
        // wingRef, which tests false by then, and never touches wing again.
        Ref<SceneObject> wingRef = wing;
        Tint& tint = wing.AddComponent<Tint>();
        int callbacks = 0;
        Tween move = DOMove(wing.transform(), {0.0f, 5.0f}, 1.0f).OnComplete([&] { ++callbacks; }).OnKill([&] { ++callbacks; });
        Tween fade = DOFade(tint, 0.0f, 1.0f).OnKill([&] { ++callbacks; });
        // Ten of 60 frames: both tweens are well under way and would still be alive after the two
        // frames that follow, so only the target's end can account for their death.
        app.RunFrames(10);
        c.end(world, wing);
        app.RunFrames(2);
        EXPECT_FALSE(move.IsAlive());
        EXPECT_FALSE(fade.IsAlive());
        EXPECT_EQ(callbacks, 0);
        // Ship is shared by all the cases, and the parent case switches it off. Switching it on
        // again keeps one case from leaking into a later one.
        ship.SetActive(true);
        if (wingRef) world.DestroyImmediate(*wingRef);
        app.RunFrame();
        // Nothing may be left running on this wing before the next case makes its own.
        EXPECT_EQ(tweens.ActiveCount(), 0u);
    }
}

TEST_F(TweenFixture, DOKillFindsTheTweensOfAnObjectAndOfItsComponents) {
    Tint& tint = ship.AddComponent<Tint>();
    DOMove(t, {0.0f, 5.0f}, 1.0f);
    DOScale(t, 2.0f, 1.0f);
    DOColor(tint, Color::Red(), 1.0f);
    Transform& other = world.CreateObject("Other").transform();
    DOMove(other, {3.0f, 0.0f}, 1.0f);
    app.RunFrame();

    // The return value is the number of tweens killed. Naming the component reaches only its own
    // colour tween, and complete jumps it to its end value first.
    EXPECT_EQ(DOKill(tint, /*complete=*/true), 1);
    EXPECT_EQ(tint.color(), Color::Red());
    // Three tweens were started on ship and its components. The tint's is already gone, so two
    // remain to be counted.
    EXPECT_EQ(DOKill(ship, /*complete=*/true), 2);  // the transform's move and scale
    EXPECT_EQ(t.position(), Vec3(0.0f, 5.0f));
    EXPECT_EQ(t.localScale(), Vec3(2.0f, 2.0f, 2.0f));
    EXPECT_TRUE(tweens.IsTweening(&other));
    // Without complete the tween stops after one of its 60 frames, so the object stays short of
    // its end.
    EXPECT_EQ(DOKill(other), 1);
    EXPECT_NE(other.position(), Vec3(3.0f, 0.0f));  // killed where it was
}

TEST_F(TweenFixture, ValueShortcutsReachTheirEnds) {
    struct Case {
        const char* name;
        std::function<Tween(Transform&)> start;
        std::function<bool(const Transform&)> atEnd;
    };
    // The carrier's offset and turn keep world and local apart: the probe's world (11, 1) is (1,
    // 1) from the carrier, about (1.37, 0.37) once its 30 degrees are taken out. A shortcut that
    // mixed up the two spaces would miss its end.
    SceneObject& parent = world.CreateObject("Carrier");
    parent.transform().SetPosition({10.0f, 0.0f});
    parent.transform().SetRotation(30.0f);
    // The single-axis moves also check that the other world axis kept its value, y = 1 or x = 11.
    // World results pass through the carrier's rotation and so get a tolerance, while local
    // position and scale must match exactly.
    const std::vector<Case> cases = {
        {"move x", [](Transform& x) { return DOMoveX(x, 3.0f, 0.5f); },
         [](const Transform& x) { return ApproxEqual(x.position().x, 3.0f, 1e-4f) && ApproxEqual(x.position().y, 1.0f, 1e-4f); }},
        {"move y", [](Transform& x) { return DOMoveY(x, -3.0f, 0.5f); },
         [](const Transform& x) { return ApproxEqual(x.position().y, -3.0f, 1e-4f) && ApproxEqual(x.position().x, 11.0f, 1e-4f); }},
        {"local move", [](Transform& x) { return DOLocalMove(x, {0.0f, 2.0f}, 0.5f); },
         [](const Transform& x) { return x.localPosition() == Vec3(0.0f, 2.0f); }},
        {"scale", [](Transform& x) { return DOScale(x, Vec3{2.0f, 3.0f, 1.0f}, 0.5f); },
         [](const Transform& x) { return x.localScale() == Vec3(2.0f, 3.0f, 1.0f); }},
        {"rotate", [](Transform& x) { return DORotate(x, 90.0f, 0.5f); },
         [](const Transform& x) { return ApproxEqual(x.rotation(), 90.0f, 1e-3f); }},
        {"local rotate", [](Transform& x) { return DOLocalRotate(x, -45.0f, 0.5f); },
         [](const Transform& x) { return ApproxEqual(x.localRotation(), -45.0f, 1e-3f); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneObject& o = world.CreateObject("Probe", &parent);
        o.transform().SetPosition({11.0f, 1.0f});  // under a turned carrier: world and local differ
        Tween tween = c.start(o.transform());
        app.RunFrames(30);
        EXPECT_TRUE(c.atEnd(o.transform()));
        EXPECT_FALSE(tween.IsAlive());
        world.DestroyImmediate(o);
    }
}

TEST_F(TweenFixture, DORotateTakesTheShortWayUnlessAskedForEveryDegree) {
    // From 350 to 10 the short way is 20 degrees up through 360, and the long way is 340 down,
    // which would be at 180 by half time.
    t.SetRotation(350.0f);
    DORotate(t, 10.0f, 1.0f).SetEase(Ease::Linear);
    app.RunFrames(30);
    // The angle may read as 0 or as 360 here. Adding 360 and taking the remainder makes both 0.
    EXPECT_NEAR(std::fmod(t.rotation() + 360.0f, 360.0f), 0.0f, 1e-3f);  // through 0, not 180
    app.RunFrames(30);
    EXPECT_NEAR(t.rotation(), 10.0f, 1e-3f);

    t.SetRotation(0.0f);
    // The short way from 0 to 720 would be no turn at all. Exact plays both full turns, and the
    // angle reads 360 halfway, not folded back to 0.
    DORotate(t, 720.0f, 1.0f, RotateMode::Exact).SetEase(Ease::Linear);
    app.RunFrames(30);
    EXPECT_NEAR(t.rotation(), 360.0f, 1e-2f);
}

TEST_F(TweenFixture, DOPathGoesThroughTheWaypointsAndCanFaceItsWay) {
    t.SetPosition({0.0f, 0.0f});
    DOPath(t, {{2.0f, 0.0f}, {4.0f, 0.0f}}, 1.0f, false, /*lookAt=*/true);
    app.RunFrames(30);
    // Half the time covers half the length, 2 of 4 units, which is also the first waypoint.
    EXPECT_NEAR(t.position().x, 2.0f, 1e-2f);  // the same speed all along a straight line
    EXPECT_NEAR(t.rotation(), -90.0f, 1e-2f);  // up (+y) turned to face +x
    app.RunFrames(30);
    EXPECT_EQ(t.position(), Vec3(4.0f, 0.0f));

    SceneObject& drone = world.CreateObject("Drone");
    // The last argument is a speed, and the duration is worked out from the path's length, here
    // from the drone's start to its one waypoint.
    const Tween bySpeed = DOPathSpeed(drone.transform(), {{0.0f, 3.0f}}, 6.0f);
    EXPECT_NEAR(bySpeed.Duration(), 0.5f, 1e-3f);  // 3 units at 6 units a second
    app.RunFrames(30);
    EXPECT_EQ(drone.transform().position(), Vec3(0.0f, 3.0f));
}

TEST_F(TweenFixture, ShakesAndPunchesMoveAndComeBackToWhereTheyBegan) {
    struct Case {
        const char* name;
        std::function<Tween(Transform&)> start;
    };
    const std::vector<Case> cases = {
        {"shake position", [](Transform& x) { return DOShakePosition(x, 0.5f, 0.5f); }},
        {"shake rotation", [](Transform& x) { return DOShakeRotation(x, 0.5f, 30.0f); }},
        {"shake scale", [](Transform& x) { return DOShakeScale(x, 0.5f, Vec3{0.5f, 0.5f, 0.0f}); }},
        {"punch position", [](Transform& x) { return DOPunchPosition(x, {0.0f, 1.0f}, 0.5f); }},
        {"punch scale", [](Transform& x) { return DOPunchScale(x, {0.3f, 0.3f, 0.0f}, 0.5f); }},
        {"punch rotation", [](Transform& x) { return DOPunchRotation(x, 20.0f, 0.5f); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A pose away from the defaults, so that a tween which came back to zero position or unit
        // scale instead of its own start would be caught. It is set again for each case because t
        // is shared.
        t.SetLocalPosition({1.0f, 2.0f});
        t.SetLocalRotation(15.0f);
        t.SetLocalScale({1.5f, 1.5f, 1.0f});
        // All three parts are compared exactly, so a tween must restore what it moved without
        // drift and leave the other two as they were.
        auto same = [&] {
            return t.localPosition() == Vec3(1.0f, 2.0f) && t.localRotation() == 15.0f &&
                   t.localScale() == Vec3(1.5f, 1.5f, 1.0f);
        };
        Tween tween = c.start(t);
        bool moved = false;
        // Stops one frame short of the 30 that 0.5 s takes. The result is gathered over the frames
        // because a shake or punch may pass through its start on any single one.
        for (int frame = 0; frame < 29; ++frame) {
            app.RunFrame();
            moved = moved || !same();
        }
        EXPECT_TRUE(moved);
        app.RunFrame();
        EXPECT_TRUE(same());
        EXPECT_FALSE(tween.IsAlive());
    }
}

TEST_F(TweenFixture, ColourShortcutsWorkOnAnythingWithAColour) {
    Tint& tint = ship.AddComponent<Tint>();
    tint.SetColor({1.0f, 0.5f, 0.0f, 1.0f});
    DOFade(tint, 0.0f, 0.5f).SetEase(Ease::Linear);
    app.RunFrames(15);
    EXPECT_NEAR(tint.color().a, 0.5f, 1e-4f);
    EXPECT_EQ(tint.color().g, 0.5f);  // a fade leaves the colour alone
    app.RunFrames(15);
    EXPECT_EQ(tint.color(), Color(1.0f, 0.5f, 0.0f, 0.0f));

    // Starts from the fade's end, where alpha is 0, so the colour shortcut has to bring every
    // channel to its target.
    DOColor(tint, Color::Blue(), 0.5f);
    app.RunFrames(30);
    EXPECT_EQ(tint.color(), Color::Blue());

    struct Plain {  // not an engine object: lives until its tweens end
        Color c = Color::Black();
        Color color() const { return c; }
        void SetColor(Color v) { c = v; }
    } plain;
    DOColor(plain, Color::White(), 0.5f);
    // Runs the tween to its end before plain goes out of scope.
    app.RunFrames(30);
    EXPECT_EQ(plain.c, Color::White());
}

// Uses a bare Application because the fixture would install the manager.
TEST(TweenShortcutsWithoutManager, LogOneErrorAndReturnAnInertHandle) {
    Application app;
    SceneObject& o = app.world().CreateObject("Lonely");
    LogCapture capture;
    // The chained SetEase must work on the inert handle and add no log line of its own: the
    // capture holds just the one from DOMove.
    Tween tween = DOMove(o.transform(), {1.0f, 1.0f}, 0.5f).SetEase(Ease::Linear);
    EXPECT_FALSE(tween.IsAlive());
    EXPECT_EQ(capture.Lines().size(), 1u);
    EXPECT_TRUE(capture.Contains("DOMove on 'Lonely'"));
    app.RunFrames(30);
    EXPECT_EQ(o.transform().position(), Vec3(0.0f, 0.0f));
}

}  // namespace
