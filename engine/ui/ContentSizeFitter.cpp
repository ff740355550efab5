/*
 * Sets its own rectangle, one axis at a time, to the minimum or preferred size from LayoutUtility,
 * and marks the layout dirty whenever a fit is set.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void ContentSizeFitter::MarkDirty() {
    if (auto* rt = dynamic_cast<RectTransform*>(&transform())) rt->MarkLayoutDirty();
}

void ContentSizeFitter::SetFit(int axis, Fit f) {
    fit_[axis & 1] = f;
    MarkDirty();
}

void ContentSizeFitter::SetLayout(int axis) {
    auto* rt = dynamic_cast<RectTransform*>(&transform());
    // axis indexes fit_ unmasked here, so it must be 0 or 1.
    if (rt == nullptr || fit_[axis] == Fit::Unconstrained) return;
    const float size = fit_[axis] == Fit::MinSize ? LayoutUtility::GetMinSize(*rt, axis)
                                                  : LayoutUtility::GetPreferredSize(*rt, axis);
    rt->SetSizeWithCurrentAnchors(axis, size);
}

}  // namespace engine
