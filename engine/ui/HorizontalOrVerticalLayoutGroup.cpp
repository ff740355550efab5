/*
 * Lays children out one after another along one axis and lets them share the room on the other;
 * vertical_ decides which is which. CalculateLayoutInput adds up sizes along the line, takes the
 * largest across it, and stores the totals. SetLayout reads those totals back to share out the
 * real size, so the totals for an axis must be current before it runs. Both take their numbers
 * from ChildSizes.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine {

void HorizontalOrVerticalLayoutGroup::SetSpacing(float s) {
    spacing_ = s;
    MarkDirty();
}
void HorizontalOrVerticalLayoutGroup::SetChildControl(int axis, bool on) {
    // The mask keeps the index inside the two-element array: 0 is width, 1 is height.
    control_[axis & 1] = on;
    MarkDirty();
}
void HorizontalOrVerticalLayoutGroup::SetChildForceExpand(int axis, bool on) {
    expand_[axis & 1] = on;
    MarkDirty();
}
void HorizontalOrVerticalLayoutGroup::SetReverseArrangement(bool on) {
    reverse_ = on;
    MarkDirty();
}

void HorizontalOrVerticalLayoutGroup::ChildSizes(const RectTransform& child, int axis, float& min, float& preferred,
                                                 float& flexible) const {
    // A child that is not controlled reports its present size as both min and preferred, so it is
    // never counted smaller than it is.
    if (!control_[axis]) {
        min = axis == 0 ? child.size().x : child.size().y;
        preferred = min;
        flexible = 0.0f;
    } else {
        min = LayoutUtility::GetMinSize(child, axis);
        preferred = LayoutUtility::GetPreferredSize(child, axis);
        flexible = LayoutUtility::GetFlexibleSize(child, axis);
    }
    // Raises a flexible size of 0, or a negative one, to one share; a child asking for 3 keeps 3.
    if (expand_[axis]) flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalculateLayoutInput(int axis, const UiResources&) {
    const float padding = PaddingAlong(axis);
    float totalMin = padding, totalPreferred = padding, totalFlexible = 0.0f;
    const bool across = vertical_ != (axis == 1);  // the axis the children do not line up along
    const std::vector<RectTransform*> children = Children();
    for (const RectTransform* child : children) {
        float min, preferred, flexible;
        ChildSizes(*child, axis, min, preferred, flexible);
        if (across) {
            totalMin = std::max(min + padding, totalMin);
            totalPreferred = std::max(preferred + padding, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            totalMin += min + spacing_;
            totalPreferred += preferred + spacing_;
            totalFlexible += flexible;
        }
    }
    // The loop added a spacing after each child, one too many: three of 50 with spacing 10 make
    // 180 - 10 = 170. An empty group has none to take back.
    if (!across && !children.empty()) {
        totalMin -= spacing_;
        totalPreferred -= spacing_;
    }
    totalPreferred = std::max(totalMin, totalPreferred);
    SetTotals(axis, totalMin, totalPreferred, totalFlexible);
}

void HorizontalOrVerticalLayoutGroup::SetLayout(int axis) {
    const RectTransform* rt = rectTransform();
    if (rt == nullptr) return;
    const float size = axis == 0 ? rt->rect().width : rt->rect().height;
    const bool across = vertical_ != (axis == 1);
    std::vector<RectTransform*> children = Children();
    if (reverse_) std::reverse(children.begin(), children.end());
    if (across) {
        const float inner = size - PaddingAlong(axis);
        for (RectTransform* child : children) {
            float min, preferred, flexible;
            ChildSizes(*child, axis, min, preferred, flexible);
            // With size 200, padding 20, min 50 and preferred 80, a flexible child gets the inner
            // 180, an inflexible one stops at 80.
            const float required = std::clamp(inner, min, flexible > 0.0f ? size : std::max(min, preferred));
            const float start = StartOffset(axis, required);
            if (control_[axis]) {
                Place(*child, axis, start, required);
            } else {
                const float own = axis == 0 ? child->size().x : child->size().y;
                Place(*child, axis, start + (required - own) * AlignmentOnAxis(axis));
            }
        }
        return;
    }
    float position = axis == 0 ? padding().left : padding().top;
    float flexMultiplier = 0.0f;
    const float surplus = size - preferredSize(axis);
    if (surplus > 0.0f) {
        // preferredSize includes the padding, so it comes off before the offset is asked for. If
        // no child is flexible the whole block is aligned; otherwise a surplus of 60 over 3 shares
        // gives 20 per share.
        if (flexibleSize(axis) == 0.0f) position = StartOffset(axis, preferredSize(axis) - PaddingAlong(axis));
        else if (flexibleSize(axis) > 0.0f) flexMultiplier = surplus / flexibleSize(axis);
    }
    float lerp = 0.0f;
    // With min 100, preferred 200 and size 150 this is 0.5, so each child gets half of its own
    // growth. The test avoids dividing by zero; below the minimum, children keep their min and
    // overflow.
    if (minSize(axis) != preferredSize(axis)) lerp = std::clamp((size - minSize(axis)) / (preferredSize(axis) - minSize(axis)), 0.0f, 1.0f);
    for (RectTransform* child : children) {
        float min, preferred, flexible;
        ChildSizes(*child, axis, min, preferred, flexible);
        float childSize = min + (preferred - min) * lerp;
        childSize += flexible * flexMultiplier;
        if (control_[axis]) {
            Place(*child, axis, position, childSize);
        } else {
            const float own = axis == 0 ? child->size().x : child->size().y;
            // The child keeps its size inside its slot: slot 100, own 60 and alignment 0.5 shift
            // it by 20. The next position still advances by the whole slot.
            Place(*child, axis, position + (childSize - own) * AlignmentOnAxis(axis));
        }
        position += childSize + spacing_;
    }
}

}  // namespace engine
