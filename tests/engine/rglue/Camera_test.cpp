// The camera component: its view follows the object, world <-> screen, which camera is main.
#include "engine/core/Application.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/components/Camera.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(CameraComponent, WorldAndScreenRoundTripThroughTheObjectsPosition) {
    Application app;
    SceneObject& o = app.world().CreateObject("Camera");
    o.transform().SetPosition({1.0f, 2.0f, -10.0f});
    Camera& camera = o.AddComponent<Camera>();
    camera.SetOrthographicSize(5.0f);
    camera.SetViewportSize({540, 1000});  // 100 pixels per unit

    // Known points: the centre, the top edge, a corner.
    EXPECT_EQ(camera.WorldToScreenPoint({1, 2, 3}), (Vec3{270, 500, 3}));
    EXPECT_EQ(camera.WorldToScreenPoint({1, 7, 0}), (Vec3{270, 0, 0}));
    EXPECT_EQ(camera.WorldToScreenPoint({-1.7f, -3, 0}).y, 1000.0f);
    const Rect visible = camera.VisibleWorldRect();
    EXPECT_FLOAT_EQ(visible.x, 1.0f - 2.7f);
    EXPECT_FLOAT_EQ(visible.height, 10.0f);

    for (const Vec3 p : {Vec3{0, 0, 0}, Vec3{-2.5f, 6.1f, 1}, Vec3{3.3f, -2.9f, -4}, Vec3{1, 2, 0}}) {
        const Vec3 back = camera.ScreenToWorldPoint(camera.WorldToScreenPoint(p));
        EXPECT_NEAR(back.x, p.x, 1e-4f);
        EXPECT_NEAR(back.y, p.y, 1e-4f);
        EXPECT_EQ(back.z, p.z);
    }
    // Moving the object moves the view.
    o.transform().SetPosition({0, 0, 0});
    EXPECT_EQ(camera.WorldToScreenPoint({0, 0, 0}), (Vec3{270, 500, 0}));
}

TEST(CameraComponent, MainIsTheFirstUsableTaggedCameraElseTheFirstUsableOne) {
    Application app;
    World& world = app.world();
    EXPECT_EQ(Camera::Main(), nullptr);
    Camera& plain = world.CreateObject("Plain").AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(), &plain);
    SceneObject& taggedObject = world.CreateObject("Tagged");
    taggedObject.SetTag(Camera::kMainTag);
    Camera& tagged = taggedObject.AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(), &tagged);
    tagged.SetEnabled(false);
    EXPECT_EQ(Camera::Main(), &plain);
    tagged.SetEnabled(true);
    taggedObject.SetActive(false);
    EXPECT_EQ(Camera::Main(world), &plain);
}

namespace {

// Asks for the main camera while its object is being switched off.
struct MainProbe : Component {
    Camera* seen = nullptr;
    bool asked = false;
    void OnDisable() override {
        seen = Camera::Main(world());
        asked = true;
    }
};

}  // namespace

TEST(CameraComponent, MainLeavesOutTheOnlyCameraOnceItsObjectIsGoingAway) {
    Application app;
    World& world = app.world();
    SceneObject& rig = world.CreateObject("Rig");
    SceneObject& holder = world.CreateObject("Holder");
    holder.transform().SetParent(&rig.transform());
    Camera& camera = holder.AddComponent<Camera>();
    ASSERT_EQ(Camera::Main(world), &camera);

    // Queued for destruction: still enabled until the frame ends, but no longer in the world.
    world.Destroy(rig);
    EXPECT_TRUE(camera.isActiveAndEnabled());
    EXPECT_EQ(Camera::Main(world), nullptr);
    app.RunFrame();
    EXPECT_EQ(Camera::Main(world), nullptr);

    // Switched off: a hook that runs before the camera's own OnDisable no longer finds it.
    SceneObject& next = world.CreateObject("Next");
    MainProbe& probe = next.AddComponent<MainProbe>();
    Camera& second = next.AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(world), &second);
    next.SetActive(false);
    EXPECT_TRUE(probe.asked);
    EXPECT_EQ(probe.seen, nullptr);
    EXPECT_EQ(Camera::Main(world), nullptr);
    next.SetActive(true);
    EXPECT_EQ(Camera::Main(world), &second);
}
