#pragma once
// CanvasSetting: on the main canvas, picks what the scaler keeps on screen from the screen's
// aspect (width / height): up to 0.625 (tall phones) the reference width (match 0), above it
// the reference height (match 1). The screen is the main camera's output (the UI's screen in a
// scene without a camera), taken when the component wakes; SetMathch applies the rule again to
// the stored size.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class CanvasScaler;
}

namespace game {

class CanvasSetting : public engine::Component {
public:
    static constexpr float kMatchWidthUpToAspect = 0.625f;

    // The match value for a screen of that size (0 width, 1 height).
    static float MatchFor(float width, float height);

    void SetMathch();
    // The screen size the rule reads (tests and resizes set it, then call SetMathch).
    void SetScreen(float width, float height) {
        width_ = width;
        height_ = height;
    }
    float width() const { return width_; }
    float height() const { return height_; }

protected:
    void Awake() override;

private:
    engine::Ref<engine::CanvasScaler> scaler_;
    float width_ = 0.0f;
    float height_ = 0.0f;
};

}  // namespace game
