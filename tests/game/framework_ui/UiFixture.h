#pragma once
// A headless app for the framework's pages and widgets: tweens, a UI system fed by a real
// Input (touches and the back key go through the engine's own event path), the UI and
// framework components registered for templates, and templates served from a map or from the
// real assets folder.
#include "engine/core/Application.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/SceneManager.h"
#include "engine/core/ServiceRegistry.h"
#include "engine/core/TemplateLibrary.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "game/framework/events/EventDispatcher.h"
#include "game/framework/pages/Frame.h"

#include <SDL2/SDL_scancode.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <map>
#include <string>
#include <vector>
#include "support/GameWorld.h"
#include "support/UiBoxes.h"
#include "support/HeadlessUi.h"
#include "support/TestInput.h"
#include "support/TestTemplates.h"

namespace uitest {

using engine::RectTransform;
using engine::SceneObject;
using engine::Vec2;

class UiFixture : public ::testing::Test {
protected:
    engine::Application app;
    engine::World& world = app.world();
    engine::Input input;
    engine::UiSystem ui{world, engine::UiResources{}};
    std::map<std::string, nlohmann::json, std::less<>> templates;

    void SetUp() override {
        zxtest::InstallHeadlessUi(app, input, ui);
        zxtest::ServeTemplates(world, templates);
        zxtest::RegisterEmptyScenes(world);
        Frames(1);
    }
    void TearDown() override { game::EventDispatcher::Dispose(); }

    // ---- frames of 1/60 s ----
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            input.BeginFrame();
            app.RunFrame();
        }
    }
    void Seconds(float seconds) { Frames(static_cast<int>(std::ceil(seconds * 60.0f - 1e-3f))); }
    void PressBack() {
        zxtest::PressKey(app, input, SDL_SCANCODE_ESCAPE);
    }
    // Touches at UI points (reference units of the 1080 x 1920 screen, y up).
    void Down(Vec2 p) {
        input.BeginFrame();
        input.PointerDown(0, {p.x, 1920.0f - p.y});
        app.RunFrame();
    }
    void Up(Vec2 p) {
        input.BeginFrame();
        input.PointerUp(0, {p.x, 1920.0f - p.y});
        app.RunFrame();
        Frames(1);
    }
    void Tap(Vec2 p) {
        Down(p);
        Up(p);
    }
    static Vec2 Centre(const RectTransform& rt) { return rt.WorldRect().center(); }

    // ---- building ----
    engine::Canvas& MakeCanvas(const std::string& name = "Canvas", int order = 0) {
        SceneObject& o = world.CreateObject<RectTransform>(name);
        engine::Canvas& c = o.AddComponent<engine::Canvas>();
        c.SetSortingOrder(order);
        o.AddComponent<engine::CanvasScaler>();
        o.AddComponent<engine::GraphicRaycaster>();
        return c;
    }
    RectTransform& Box(SceneObject& parent, const std::string& name, Vec2 position, Vec2 size) {
        return zxtest::PinnedBox(world, parent, name, position, size);
    }
    static RectTransform& RT(SceneObject& o) { return static_cast<RectTransform&>(o.transform()); }
};

// Records every event and hook of a frame, in order.
class RecordingFrame : public game::Frame {
public:
    std::vector<std::string> log;
    int backs = 0;

    void Listen() {
        OnShowed().Add([this](game::Frame*) { log.push_back("showed"); });
        OnHidden().Add([this](game::Frame*) { log.push_back("hidden"); });
        OnPaused().Add([this](game::Frame*) { log.push_back("paused"); });
        OnResumed().Add([this](game::Frame*) { log.push_back("resumed"); });
    }
    game::Frame* OnBack() override {
        ++backs;
        Hide();
        return this;
    }

protected:
    void OnPause(game::FrameCallback done, bool instant) override {
        log.push_back("OnPause");
        Frame::OnPause(std::move(done), instant);
    }
    void OnResume(game::FrameCallback done, bool instant) override {
        log.push_back("OnResume");
        Frame::OnResume(std::move(done), instant);
    }
};

}  // namespace uitest
