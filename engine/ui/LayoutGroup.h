#pragma once
// LayoutGroup: the base of the layout groups. It places the active children (those not
// taken out by LayoutElement.ignoreLayout) inside its rectangle shrunk by padding, aligned
// by childAlignment, and reports the size it needs to content size fitters and to layout
// groups above it. Placed children hang from the group's top-left corner.
#include "engine/core/Component.h"
#include "engine/core/FieldList.h"
#include "engine/json/MathFields.h"
#include "engine/ui/Alignment.h"
#include "engine/ui/ILayoutController.h"
#include "engine/ui/ILayoutElement.h"

#include <nlohmann/json_fwd.hpp>

#include <string_view>
#include <vector>

namespace engine {

class RectTransform;

class LayoutGroup : public Component, public ILayoutElement, public ILayoutController {
public:
    struct Padding {
        float left = 0, right = 0, top = 0, bottom = 0;
    };
    Padding padding() const { return padding_; }
    void SetPadding(Padding p);
    Alignment childAlignment() const { return alignment_; }
    void SetChildAlignment(Alignment a);

    float minSize(int axis) const override { return totalMin_[axis & 1]; }
    float preferredSize(int axis) const override { return totalPreferred_[axis & 1]; }
    float flexibleSize(int axis) const override { return totalFlexible_[axis & 1]; }

protected:
    void OnEnable() override { MarkDirty(); }
    void OnDisable() override { MarkDirty(); }
    void MarkDirty();
    RectTransform* rectTransform() const;
    std::vector<RectTransform*> Children() const;
    void SetTotals(int axis, float min, float preferred, float flexible);
    // Distance from the near edge (left or top) to start placing content needing that much room.
    float StartOffset(int axis, float requiredSpaceWithoutPadding) const;
    float AlignmentOnAxis(int axis) const { return axis == 0 ? AlignmentX(alignment_) : AlignmentFromTop(alignment_); }
    float PaddingAlong(int axis) const { return axis == 0 ? padding_.left + padding_.right : padding_.top + padding_.bottom; }
    static void Place(RectTransform& child, int axis, float position, float size);
    static void Place(RectTransform& child, int axis, float position);
public:
    // Template fields: padding [left, right, top, bottom], childAlignment.
    template <class V>
    void ZxVisitComponentFields(V& visit) {
        visit("padding", padding_);
        visit("childAlignment", alignment_);
    }

private:
    Padding padding_;
    Alignment alignment_ = Alignment::UpperLeft;
    float totalMin_[2] = {0, 0};
    float totalPreferred_[2] = {0, 0};
    float totalFlexible_[2] = {0, 0};
};

// Padding reads as [left, right, top, bottom] or {"left", "right", "top", "bottom"}.
template <class J>
    requires json_detail::kIsJsonValue<J>
bool ZxReadValue(const J& in, LayoutGroup::Padding& out, json_detail::ReadContext& ctx) {
    using P = LayoutGroup::Padding;
    static constexpr const char* kKeys[] = {"left", "right", "top", "bottom"};
    return ReadFour(in, out, {&P::left, &P::right, &P::top, &P::bottom}, kKeys, ctx);
}

}  // namespace engine
