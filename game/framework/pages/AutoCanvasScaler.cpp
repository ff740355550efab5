/*
 * Polls the main camera's aspect from a task started on enable, and passes the curve's value to
 * the canvas scaler when the aspect has changed.
 */
#include "game/framework/pages/AutoCanvasScaler.h"

#include "engine/log/Log.h"
#include "engine/render/components/Camera.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/UiJson.h"

#include <nlohmann/json.hpp>

namespace game {

float AutoCanvasScaler::Evaluate(const std::vector<engine::Vec2>& curve, float x) {
    if (curve.empty()) return 0.0f;
    if (x <= curve.front().x) return curve.front().y;
    if (x >= curve.back().x) return curve.back().y;
    for (std::size_t i = 1; i < curve.size(); ++i) {
        const engine::Vec2 a = curve[i - 1], b = curve[i];
        // On the default curve, aspect 1.665 is halfway between 1.33 and 2 and gives 0.5. Two keys
        // with the same x would divide by zero, so the later key's y is used.
        if (x <= b.x) return b.x > a.x ? a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x) : b.y;
    }
    return curve.back().y;
}

void AutoCanvasScaler::CalculatorScale() {
    const engine::Camera* camera = engine::Camera::Main(world());
    engine::CanvasScaler* scaler = canvasScaler_.Get();
    if (camera == nullptr || scaler == nullptr) return;
    const float aspect = camera->aspect();
    if (aspect == currentAspect_) return;
    // Stored only once both camera and scaler exist, so a pass without them is tried again at the
    // next check.
    currentAspect_ = aspect;
    scaler->SetMatchWidthOrHeight(Evaluate(curve_, aspect));
}

void AutoCanvasScaler::Awake() {
    canvasScaler_ = GetComponent<engine::CanvasScaler>();
    if (engine::CanvasScaler* scaler = canvasScaler_.Get()) scaler->SetScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
}

void AutoCanvasScaler::OnEnable() { StartTask(Loop()); }

engine::Task AutoCanvasScaler::Loop() {
    for (;;) {
        CalculatorScale();
        // A zero or negative rate becomes one second, so the endless loop still pauses between
        // checks.
        co_await engine::Wait(updateRate_ > 0.0f ? updateRate_ : 1.0f);
    }
}

}  // namespace game
