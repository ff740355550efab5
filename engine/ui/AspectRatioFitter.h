#pragma once
// AspectRatioFitter: keeps its rectangle at one aspect ratio inside its parent's rectangle,
// centred on it. EnvelopeParent covers the parent (the overflow is cut off by the screen or a
// mask: a background never stretches), FitInParent fits inside it.
//
//     {"type": "AspectRatioFitter", "aspectMode": "EnvelopeParent"}
//
// The ratio (width / height) is aspectRatio, or with 0 the native size of the object's image
// sprite. It follows the parent every frame, so a resized window keeps it right.
#include "engine/core/Component.h"
#include "engine/core/FieldList.h"
#include "engine/core/Math.h"

#include <nlohmann/json_fwd.hpp>

namespace engine {

class AspectRatioFitter : public Component {
public:
    enum class AspectMode { None, FitInParent, EnvelopeParent };

    AspectMode aspectMode() const { return mode_; }
    void SetAspectMode(AspectMode mode) { mode_ = mode; }
    float aspectRatio() const { return ratio_; }
    void SetAspectRatio(float ratio) { ratio_ = ratio; }

    // The size for a parent of that size at that ratio (the parent's size for None or a ratio <= 0).
    static Vec2 SizeFor(AspectMode mode, Vec2 parent, float ratio);
    // Places the rectangle for the parent's current size.
    void Apply();

    // Template fields: aspectMode ("None" | "FitInParent" | "EnvelopeParent"), aspectRatio.
    template <class V>
    void ZxVisitComponentFields(V& visit) {
        Component::ZxVisitComponentFields(visit);
        visit("aspectMode", mode_);
        visit("aspectRatio", ratio_);
    }

    void Start() override { Apply(); }
    void LateUpdate() override { Apply(); }

private:
    float Ratio() const;

    AspectMode mode_ = AspectMode::EnvelopeParent;
    float ratio_ = 0.0f;
};

ZX_ENUM_NAMES(AspectRatioFitter::AspectMode, {"None", AspectRatioFitter::AspectMode::None},
              {"FitInParent", AspectRatioFitter::AspectMode::FitInParent},
              {"EnvelopeParent", AspectRatioFitter::AspectMode::EnvelopeParent})

}  // namespace engine
