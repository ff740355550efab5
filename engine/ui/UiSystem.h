#pragma once
// UiSystem: runs the World's canvases. Each frame it sizes the root canvases to the
// screen, rebuilds dirty layouts, turns touches into pointer events (EventSystem) and,
// when asked, draws every active canvas into the screen pass of a DrawList.
//
//     UiResources res{&textures, &fonts, &glyphs, &layouter};
//     UiSystem ui(app.world(), res);
//     ui.Install(app, input, &device);   // Input stage: layout + events (after the input pump)
//     renderSystem.AddScreenPass(owner, 0, [&](DrawList& list) { ui.Draw(list); });
//
// Tests skip Install: SetScreenSize, feed an Input, call ProcessInput and Draw directly.
#include "engine/core/Application.h"
#include "engine/core/Math.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiResources.h"

#include <memory>
#include <vector>

namespace engine {

class Canvas;
class DrawList;
class Graphic;
class Input;
class RenderDevice;
class World;

class UiSystem {
public:
    UiSystem(World& world, UiResources resources);
    ~UiSystem();
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    // Hooks ProcessInput into the Input stage (order 100, after the input pump). The screen
    // size follows the device's output each frame when one is given.
    void Install(Application& app, Input& input, RenderDevice* device = nullptr);
    void Uninstall();

    void SetScreenSize(SizeI pixels) { screen_ = pixels; }
    SizeI screenSize() const { return screen_; }
    const UiResources& resources() const { return resources_; }
    void SetResources(UiResources resources) { resources_ = std::move(resources); }
    EventSystem& events() { return events_; }
    World& world() const { return world_; }

    // Sizes root canvases and rebuilds the layouts marked dirty.
    void UpdateLayout();
    // UpdateLayout, then this frame's touches.
    void ProcessInput(const Input& input);
    // UpdateLayout, then every active canvas into the screen pass (the pass is left set).
    void Draw(DrawList& list);

    // The topmost raycast target at a UI-screen point (y up), or nullptr.
    Graphic* Raycast(Vec2 screenPoint);
    // Every raycast target there, topmost first.
    std::vector<Graphic*> RaycastAll(Vec2 screenPoint);
    // Touch position (y down) to UI screen space (y up).
    Vec2 FromTouch(Vec2F touch) const { return {touch.x, static_cast<float>(screen_.h) - touch.y}; }

private:
    World& world_;
    UiResources resources_;
    EventSystem events_;
    SizeI screen_{1080, 1920};
    Application* app_ = nullptr;
    Application::HookOwner owner_ = 0;
};

}  // namespace engine
