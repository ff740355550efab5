#pragma once
// HorizontalOrVerticalLayoutGroup: children in a row (horizontal) or a column (vertical),
// spacing apart. With childControl the group sets the children's sizes from their
// min/preferred/flexible sizes (spare room goes to flexible children, or to all with
// childForceExpand); without it the children keep their own sizes and are only placed.
#include "engine/ui/LayoutGroup.h"

namespace engine {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing() const { return spacing_; }
    void SetSpacing(float s);
    bool childControl(int axis) const { return control_[axis & 1]; }
    void SetChildControl(int axis, bool on);
    bool childForceExpand(int axis) const { return expand_[axis & 1]; }
    void SetChildForceExpand(int axis, bool on);
    bool reverseArrangement() const { return reverse_; }
    void SetReverseArrangement(bool on);

    void CalculateLayoutInput(int axis, const UiResources& resources) override;
    void SetLayout(int axis) override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}

public:
    // Template fields: those of LayoutGroup, spacing, childControlWidth, childControlHeight,
    // childForceExpandWidth, childForceExpandHeight, reverseArrangement.
    template <class V>
    void ZxVisitComponentFields(V& visit) {
        LayoutGroup::ZxVisitComponentFields(visit);
        visit("spacing", spacing_);
        visit("childControlWidth", control_[0]);
        visit("childControlHeight", control_[1]);
        visit("childForceExpandWidth", expand_[0]);
        visit("childForceExpandHeight", expand_[1]);
        visit("reverseArrangement", reverse_);
    }

private:
    void ChildSizes(const RectTransform& child, int axis, float& min, float& preferred, float& flexible) const;
    bool vertical_;
    float spacing_ = 0.0f;
    bool control_[2] = {true, true};
    bool expand_[2] = {true, true};
    bool reverse_ = false;
};

}  // namespace engine
