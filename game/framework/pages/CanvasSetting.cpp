/*
 * Takes the screen size once on waking, stores it and turns its aspect into a match value of 0 or
 * 1 for the canvas scaler.
 */
#include "game/framework/pages/CanvasSetting.h"

#include "engine/render/components/Camera.h"
#include "engine/core/ServiceRegistry.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/UiSystem.h"

namespace game {

float CanvasSetting::MatchFor(float width, float height) {
    // A 1080 by 1920 screen has aspect 0.5625 and gives 0; 1536 by 2048 has 0.75 and gives 1. The
    // height test comes first to avoid dividing by zero.
    return height > 0.0f && width / height <= kMatchWidthUpToAspect ? 0.0f : 1.0f;
}

void CanvasSetting::SetMathch() {
    if (engine::CanvasScaler* scaler = scaler_.Get()) scaler->SetMatchWidthOrHeight(MatchFor(width_, height_));
}

void CanvasSetting::Awake() {
    scaler_ = GetComponent<engine::CanvasScaler>();
    // The loader and home scenes have no camera: the UI's screen is the same output.
    engine::SizeI screen{};
    if (const engine::Camera* camera = engine::Camera::Main(world())) screen = camera->viewportSize();
    else if (const engine::UiSystem* ui = world().services().Get<engine::UiSystem>()) screen = ui->screenSize();
    width_ = static_cast<float>(screen.w);
    height_ = static_cast<float>(screen.h);
    // With no screen size found, the scaler keeps its own match value.
    if (height_ > 0.0f) SetMathch();
}

}  // namespace game
