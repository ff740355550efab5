#include "engine/ui/AspectRatioFitter.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiJson.h"

#include <algorithm>
#include <cmath>

namespace engine {

Vec2 AspectRatioFitter::SizeFor(AspectMode mode, Vec2 parent, float ratio) {
    if (mode == AspectMode::None || ratio <= 0.0f || parent.x <= 0.0f || parent.y <= 0.0f) return parent;
    // A ratio that is the parent's own, up to float noise, keeps the parent's size: a
    // 1920.0002-high background would be drawn (and rasterised) a pixel taller than the screen.
    if (std::fabs(parent.x / parent.y - ratio) <= ratio * 1e-5f) return parent;
    const bool wider = parent.x / parent.y > ratio;  // the parent is wider than the ratio
    const bool byWidth = mode == AspectMode::EnvelopeParent ? wider : !wider;
    return byWidth ? Vec2{parent.x, parent.x / ratio} : Vec2{parent.y * ratio, parent.y};
}

float AspectRatioFitter::Ratio() const {
    if (ratio_ > 0.0f) return ratio_;
    const Image* image = gameObject().GetComponent<Image>();
    const Vec2 native = image != nullptr ? image->NativeSize() : Vec2{};
    return native.y > 0.0f ? native.x / native.y : 0.0f;
}

void AspectRatioFitter::Apply() {
    auto* rect = dynamic_cast<RectTransform*>(&transform());
    const RectTransform* parent = rect != nullptr ? rect->parentRect() : nullptr;
    if (parent == nullptr || mode_ == AspectMode::None) return;
    const float ratio = Ratio();
    if (ratio <= 0.0f) return;
    const Vec2 size = SizeFor(mode_, parent->size(), ratio);
    const Vec2 centre{0.5f, 0.5f};
    if (rect->anchorMin() == centre && rect->anchorMax() == centre && rect->sizeDelta() == size &&
        rect->anchoredPosition() == Vec2{})
        return;
    rect->SetAnchors(centre, centre);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition({});
}

}  // namespace engine
