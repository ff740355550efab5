// The UiSystem in a running Application: touches handled in the Input stage, scroll views
// moving on unscaled time while the game is paused.
#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiSystem.h"

#include <gtest/gtest.h>

#include <functional>

using namespace engine;

// Runs a real Application whose Input stage is fed by hand, and checks that the installed UiSystem
// turns touches into a button click and a scroll. Each step stores a lambda in feed, which the
// stage callback runs in one frame and then clears, so every touch event is sent once. The click
// comes first, then a drag with the time scale at zero, and last the same tap after Uninstall,
// which must leave the click count alone.
TEST(UiSystemInstall, HandlesTouchesEachFrameAndScrollsWhilePaused) {
    Application app;
    World& world = app.world();
    Input input;
    UiSystem ui(world, UiResources{});
    ui.SetScreenSize({1080, 1920});
    ui.Install(app, input);
    // Stands in for the input pump: fresh state, then this frame's touches.
    std::function<void()> feed;
    app.AddStageCallback(FrameStage::Input, app.NewHookOwner(), [&](const Time&) {
        input.BeginFrame();
        if (feed) feed();
        feed = nullptr;
    });

    SceneObject& root = world.CreateObject<RectTransform>("Canvas");
    root.AddComponent<Canvas>();
    root.AddComponent<GraphicRaycaster>();
    SceneObject& view = world.CreateObject<RectTransform>("View", &root);
    auto& viewRect = static_cast<RectTransform&>(view.transform());
    viewRect.SetSizeDelta({400, 400});
    view.AddComponent<Image>();
    SceneObject& content = world.CreateObject<RectTransform>("Content", &view);
    auto& contentRect = static_cast<RectTransform&>(content.transform());
    contentRect.SetSizeDelta({400, 4000});
    contentRect.SetPivot({0.5f, 1});
    contentRect.SetAnchors({0.5f, 1}, {0.5f, 1});
    contentRect.SetAnchoredPosition({0, 0});
    ScrollRect& scroll = view.AddComponent<ScrollRect>();
    scroll.SetContent(&contentRect);
    scroll.SetHorizontal(false);
    SceneObject& buttonObject = world.CreateObject<RectTransform>("Button", &root);
    static_cast<RectTransform&>(buttonObject.transform()).SetAnchoredPosition({0, 600});
    buttonObject.AddComponent<Image>();
    int clicks = 0;
    buttonObject.AddComponent<Button>().onClick().AddListener([&] { ++clicks; });

    app.RunFrame();
    // Touches count y downwards while the layout counts it upwards. The button sits 600 above the
    // centre, at 960 + 600 = 1560 from the bottom, so the touch is at 1920 - 1560 = 360 from the
    // top.
    feed = [&] { input.PointerDown(0, {540, 1920 - 1560}); };
    app.RunFrame();
    feed = [&] { input.PointerUp(0, {540, 1920 - 1560}); };
    app.RunFrames(2);
    EXPECT_EQ(clicks, 1);

    world.time().SetTimeScale(0.0f);  // the game is paused; the list still flings
    // The finger goes down at 960, moves to 900, 840, 780 and 720, and lifts at 720. The content
    // is 3600 units taller than its view, so the fling has plenty of room left after this 240
    // pixel drag.
    for (int i = 0; i <= 5; ++i) {
        feed = [&, i] {
            if (i == 0) input.PointerDown(0, {540, 960});
            else if (i < 5) input.PointerMove(0, {540, 960.0f - 60.0f * i});
            else input.PointerUp(0, {540, 960 - 240});
        };
        app.RunFrame();
    }
    const float released = contentRect.anchoredPosition().y;
    EXPECT_GT(released, 100.0f);
    app.RunFrames(20);
    EXPECT_GT(contentRect.anchoredPosition().y, released + 50.0f) << "inertia runs on unscaled time";

    ui.Uninstall();
    feed = [&] { input.PointerDown(0, {540, 1920 - 1560}); };
    app.RunFrame();
    feed = [&] { input.PointerUp(0, {540, 1920 - 1560}); };
    app.RunFrames(2);
    EXPECT_EQ(clicks, 1) << "uninstalled: no more touches handled";
}
