/*
 * Sets the canvas scaler once, in Awake, from the main camera's viewport: 0 matches width up to
 * the aspect limit, 1 matches height on wider screens. Without a camera or a positive height the
 * scaler is left alone.
 */
#include "game/framework/CanvasSetting.h"

#include "engine/render/components/Camera.h"
#include "engine/ui/CanvasScaler.h"

namespace game {

float CanvasSetting::MatchFor(float width, float height) {
    return height > 0.0f && width / height <= kMatchWidthUpToAspect ? 0.0f : 1.0f;
}

void CanvasSetting::SetMathch() {
    if (engine::CanvasScaler* scaler = scaler_.Get()) scaler->SetMatchWidthOrHeight(MatchFor(width_, height_));
}

void CanvasSetting::Awake() {
    scaler_ = GetComponent<engine::CanvasScaler>();
    if (const engine::Camera* camera = engine::Camera::Main(world())) {
        width_ = static_cast<float>(camera->viewportSize().w);
        height_ = static_cast<float>(camera->viewportSize().h);
        if (height_ > 0.0f) SetMathch();
    }
}

}  // namespace game
