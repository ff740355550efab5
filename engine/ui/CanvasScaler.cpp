/*
 * Turns a screen size into a canvas scale, by the fixed factor or by matching the reference
 * resolution.
 */
#include "engine/ui/CanvasScaler.h"


#include <cmath>

namespace engine {

void CanvasScaler::SetReferenceResolution(Vec2 resolution) {
    reference_ = {resolution.x > 0.0f ? resolution.x : 1080.0f, resolution.y > 0.0f ? resolution.y : 1920.0f};
}

float CanvasScaler::MatchScale(Vec2 screen, Vec2 reference, float match) {
    if (screen.x <= 0.0f || screen.y <= 0.0f || reference.x <= 0.0f || reference.y <= 0.0f) return 1.0f;
    const float logW = std::log2(screen.x / reference.x);
    const float logH = std::log2(screen.y / reference.y);
    const float t = Clamp01(match);
    // Screen 2160 x 1920 against 1080 x 1920 gives logs 1 and 0; match 0.5 blends them to 0.5, a
    // scale of about 1.41.
    return std::exp2(logW + (logH - logW) * t);
}

float CanvasScaler::ScaleFor(SizeI screen) const {
    if (mode_ == ScaleMode::ConstantPixelSize) return scaleFactor_;
    return MatchScale({static_cast<float>(screen.w), static_cast<float>(screen.h)}, reference_, match_);
}

void CanvasScaler::OnLoaded() {
    // Passes the loaded values through the setters, which bound them.
    SetReferenceResolution(reference_);
    SetMatchWidthOrHeight(match_);
    SetScaleFactor(scaleFactor_);
}

}  // namespace engine
