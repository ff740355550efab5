/*
 * Registers a graphic with its RectTransform and supplies the hit test, final colour and screen
 * matrix that graphics share.
 */
#include "engine/ui/Graphic.h"

#include "engine/ui/RectTransform.h"

namespace engine {

void Graphic::Awake() {
    if (auto* rt = dynamic_cast<RectTransform*>(&transform())) rt->AddUiPart(*this);
}

void Graphic::OnDestroy() {
    if (auto* rt = dynamic_cast<RectTransform*>(&transform())) rt->RemoveUiPart(*this);
}

RectTransform* Graphic::rectTransform() const { return dynamic_cast<RectTransform*>(&transform()); }

bool Graphic::HitTest(Vec2 screenPoint) const {
    const RectTransform* rt = rectTransform();
    return rt != nullptr && rt->ContainsScreenPoint(screenPoint);
}

RGBA Graphic::Greyed(RGBA c) {
    // Weighted brightness that keeps alpha: pure green becomes 0.587 in all three channels.
    const float l = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
    return {l, l, l, c.a};
}

RGBA Graphic::FinalColor(float groupAlpha) const {
    const Color c = color_ * tint_;
    // Group alpha scales only the alpha channel.
    const RGBA out{c.r, c.g, c.b, c.a * groupAlpha};
    return grey_ ? Greyed(out) : out;
}

Affine2D Graphic::ScreenMatrix(const RectTransform& rt, float screenHeight) {
    // Flip(y -> H - y) * LocalToWorld * Scale(1, -1): y-down local rectangles, unmirrored.
    const Mat3& m = rt.LocalToWorld();
    // One of the two flips negates b and the other c; d meets both and keeps its sign. With height
    // 1920, ty 100 becomes 1820.
    return {m.a, -m.b, -m.c, m.d, m.tx, screenHeight - m.ty};
}

}  // namespace engine
