#pragma once
// CanvasScaler: picks the scale of a root canvas from the screen size. With
// ScaleWithScreenSize (the default) the reference resolution (1080 x 1920) is matched
// by width, by height, or a blend of the two on a logarithmic scale:
//     scale = 2 ^ lerp(log2(w / refW), log2(h / refH), match)
// so match 0 keeps the reference width on screen, 1 the reference height. ConstantPixelSize
// uses scaleFactor as is.
#include "engine/core/Component.h"
#include "engine/core/FieldList.h"
#include "engine/core/Math.h"
#include "engine/render/RenderTypes.h"

#include <nlohmann/json_fwd.hpp>

namespace engine {

class CanvasScaler : public Component {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

    ScaleMode scaleMode() const { return mode_; }
    void SetScaleMode(ScaleMode mode) { mode_ = mode; }
    Vec2 referenceResolution() const { return reference_; }
    void SetReferenceResolution(Vec2 resolution);
    // 0 = match width, 1 = match height (clamped).
    float matchWidthOrHeight() const { return match_; }
    void SetMatchWidthOrHeight(float match) { match_ = Clamp01(match); }
    float scaleFactor() const { return scaleFactor_; }
    void SetScaleFactor(float scale) { scaleFactor_ = scale > 0.0f ? scale : 1.0f; }

    // The canvas scale for a screen of that size in pixels.
    float ScaleFor(SizeI screen) const;
    // The same for any reference, screen and match (the formula above).
    static float MatchScale(Vec2 screen, Vec2 reference, float match);

    // Template fields: scaleMode ("ConstantPixelSize" | "ScaleWithScreenSize"),
    // referenceResolution [w, h], matchWidthOrHeight, scaleFactor.
    template <class V>
    void ZxVisitComponentFields(V& visit) {
        visit("scaleMode", mode_);
        visit("referenceResolution", reference_);
        visit("matchWidthOrHeight", match_);
        visit("scaleFactor", scaleFactor_);
    }
    void OnLoaded() override;

private:
    ScaleMode mode_ = ScaleMode::ScaleWithScreenSize;
    Vec2 reference_{1080.0f, 1920.0f};
    float match_ = 0.0f;
    float scaleFactor_ = 1.0f;
};

ZX_ENUM_NAMES(CanvasScaler::ScaleMode, {"ConstantPixelSize", CanvasScaler::ScaleMode::ConstantPixelSize},
              {"ScaleWithScreenSize", CanvasScaler::ScaleMode::ScaleWithScreenSize})

}  // namespace engine
