/*
 * Gives layout groups their common steps: choosing the children to arrange, keeping the totals
 * read back through the size getters, and turning alignment into a start offset. A changed setting
 * only marks the layout dirty; nothing moves until a group calls Place, which hands the position
 * to the child's RectTransform.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* LayoutGroup::rectTransform() const { return dynamic_cast<RectTransform*>(&transform()); }

void LayoutGroup::MarkDirty() {
    if (RectTransform* rt = rectTransform()) rt->MarkLayoutDirty();
}

void LayoutGroup::SetPadding(Padding p) {
    padding_ = p;
    MarkDirty();
}

void LayoutGroup::SetChildAlignment(Alignment a) {
    alignment_ = a;
    MarkDirty();
}

std::vector<RectTransform*> LayoutGroup::Children() const {
    std::vector<RectTransform*> out;
    const Transform& t = transform();
    out.reserve(t.childCount());
    for (std::size_t i = 0; i < t.childCount(); ++i) {
        auto* rt = dynamic_cast<RectTransform*>(&t.GetChild(i));
        if (rt != nullptr && LayoutUtility::TakesPartInLayout(*rt)) out.push_back(rt);
    }
    return out;
}

void LayoutGroup::SetTotals(int axis, float min, float preferred, float flexible) {
    totalMin_[axis] = min;
    totalPreferred_[axis] = preferred;
    totalFlexible_[axis] = flexible;
}

float LayoutGroup::StartOffset(int axis, float requiredSpaceWithoutPadding) const {
    const RectTransform* rt = rectTransform();
    const float available = rt != nullptr ? (axis == 0 ? rt->rect().width : rt->rect().height) : 0.0f;
    // The surplus is shared out by the alignment fraction. With 200 available, padding 10 + 10 and
    // content of 100, the surplus is 80, so a fraction of 0.5 starts at 10 + 40 = 50.
    const float surplus = available - (requiredSpaceWithoutPadding + PaddingAlong(axis));
    return (axis == 0 ? padding_.left : padding_.top) + surplus * AlignmentOnAxis(axis);
}

void LayoutGroup::Place(RectTransform& child, int axis, float position, float size) {
    child.SetLayoutDriven(axis, position, size, true);
}

void LayoutGroup::Place(RectTransform& child, int axis, float position) {
    child.SetLayoutDriven(axis, position, 0.0f, false);
}

}  // namespace engine
