/*
 * Keeps a mask registered with its RectTransform and works out its clip box. The box is computed
 * from the current rectangle and matrix on each call, so moves and resizes need no notice.
 */
#include "engine/ui/RectMask.h"

#include "engine/ui/CornerBounds.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void RectMask::Awake() {
    if (auto* rt = dynamic_cast<RectTransform*>(&transform())) rt->AddUiPart(*this);
}

void RectMask::OnDestroy() {
    if (auto* rt = dynamic_cast<RectTransform*>(&transform())) rt->RemoveUiPart(*this);
}

void RectMask::SetPadding(float left, float bottom, float right, float top) {
    padding_[0] = left;
    padding_[1] = bottom;
    padding_[2] = right;
    padding_[3] = top;
}

Rect RectMask::ScreenClip() const {
    const auto* rt = dynamic_cast<const RectTransform*>(&transform());
    if (rt == nullptr) return {};
    const Rect r = rt->rect();
    const Rect inner = Rect::MinMax(r.xMin() + padding_[0], r.yMin() + padding_[1], r.xMax() - padding_[2],
                                    r.yMax() - padding_[3]);
    const Mat3& m = rt->LocalToWorld();
    // All four corners are transformed because under rotation two opposite corners no longer span
    // the box.
    const Vec2 c[4] = {m.TransformPoint(inner.min()), m.TransformPoint({inner.xMin(), inner.yMax()}),
                       m.TransformPoint(inner.max()), m.TransformPoint({inner.xMax(), inner.yMin()})};
    return CornerBounds(c);
}

}  // namespace engine
