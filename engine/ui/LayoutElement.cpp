#include "engine/ui/LayoutElement.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiJson.h"

namespace engine {

void LayoutElement::Changed() {
    if (auto* rt = dynamic_cast<RectTransform*>(&transform())) rt->MarkLayoutDirty();
}
void LayoutElement::SetIgnoreLayout(bool on) {
    ignoreLayout_ = on;
    Changed();
}
void LayoutElement::SetMinSize(int axis, float size) {
    min_[axis & 1] = size;
    Changed();
}
void LayoutElement::SetPreferredSize(int axis, float size) {
    preferred_[axis & 1] = size;
    Changed();
}
void LayoutElement::SetFlexibleSize(int axis, float size) {
    flexible_[axis & 1] = size;
    Changed();
}

void LayoutElement::Load(const nlohmann::json& fields) {
    constexpr std::string_view type = "LayoutElement";
    UiJson::Read(fields, "ignoreLayout", ignoreLayout_, type);
    UiJson::Read(fields, "minWidth", min_[0], type);
    UiJson::Read(fields, "minHeight", min_[1], type);
    UiJson::Read(fields, "preferredWidth", preferred_[0], type);
    UiJson::Read(fields, "preferredHeight", preferred_[1], type);
    UiJson::Read(fields, "flexibleWidth", flexible_[0], type);
    UiJson::Read(fields, "flexibleHeight", flexible_[1], type);
}

}  // namespace engine
