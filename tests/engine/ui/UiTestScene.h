#pragma once
// A World with a 1080 x 1920 screen and helpers to build canvases and widgets and to touch
// them. Positions given to the touch helpers are UI screen pixels (y up).
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "support/UiBoxes.h"

#include <gtest/gtest.h>

#include <string>

namespace ui_test {

using namespace engine;

class UiScene : public ::testing::Test {
protected:
    World world;
    UiSystem ui{world, UiResources{}};
    Input input;

    void SetUp() override { ui.SetScreenSize({1080, 1920}); }

    // A root canvas that takes touches, scaled 1:1 on the default screen.
    Canvas& MakeCanvas(const std::string& name = "Canvas", int order = 0, SceneObject* parent = nullptr) {
        SceneObject& o = world.CreateObject<RectTransform>(name, parent);
        Canvas& c = o.AddComponent<Canvas>();
        c.SetSortingOrder(order);
        o.AddComponent<GraphicRaycaster>();
        return c;
    }
    // A child rectangle pinned at its parent's centre.
    RectTransform& Box(SceneObject& parent, const std::string& name, Vec2 position, Vec2 size) {
        return zxtest::PinnedBox(world, parent, name, position, size);
    }
    RectTransform& Stretch(SceneObject& parent, const std::string& name) {
        RectTransform& rt = Box(parent, name, {}, {});
        rt.SetAnchors({0, 0}, {1, 1});
        return rt;
    }
    template <typename T>
    T& With(RectTransform& rt) {
        return rt.gameObject().AddComponent<T>();
    }
    static RectTransform& RT(SceneObject& o) { return static_cast<RectTransform&>(o.transform()); }

    // One frame of input: begin, apply, process.
    void Frame() { ui.ProcessInput(input); }
    void Down(Vec2 p, int id = 0) {
        input.BeginFrame();
        input.PointerDown(id, {p.x, 1920.0f - p.y});
        Frame();
    }
    void MoveTo(Vec2 p, int id = 0) {
        input.BeginFrame();
        input.PointerMove(id, {p.x, 1920.0f - p.y});
        Frame();
    }
    void Up(Vec2 p, int id = 0) {
        input.BeginFrame();
        input.PointerUp(id, {p.x, 1920.0f - p.y});
        Frame();
        input.BeginFrame();  // the ended touch goes away
        Frame();
    }
    void Tap(Vec2 p) {
        Down(p);
        Up(p);
    }
    // Screen centre of a rectangle.
    static Vec2 Centre(const RectTransform& rt) { return rt.WorldRect().center(); }
};

}  // namespace ui_test
