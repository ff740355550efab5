#include "engine/ui/ContentSizeFitter.h"

#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiJson.h"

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
    if (rt == nullptr || fit_[axis] == Fit::Unconstrained) return;
    const float size = fit_[axis] == Fit::MinSize ? LayoutUtility::GetMinSize(*rt, axis)
                                                  : LayoutUtility::GetPreferredSize(*rt, axis);
    rt->SetSizeWithCurrentAnchors(axis, size);
}

void ContentSizeFitter::Load(const nlohmann::json& fields) {
    constexpr std::string_view type = "ContentSizeFitter";
    for (int axis = 0; axis < 2; ++axis) {
        UiJson::ReadEnum(fields, axis == 0 ? "horizontalFit" : "verticalFit", fit_[axis], type,
                         {{"Unconstrained", Fit::Unconstrained},
                          {"MinSize", Fit::MinSize},
                          {"PreferredSize", Fit::PreferredSize}});
    }
}

}  // namespace engine
