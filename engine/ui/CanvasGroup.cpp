#include "engine/ui/CanvasGroup.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiJson.h"

namespace engine {

void CanvasGroup::Awake() {
    if (auto* rt = dynamic_cast<RectTransform*>(&transform())) rt->AddUiPart(*this);
}

void CanvasGroup::OnDestroy() {
    if (auto* rt = dynamic_cast<RectTransform*>(&transform())) rt->RemoveUiPart(*this);
}

void CanvasGroup::Load(const nlohmann::json& fields) {
    constexpr std::string_view type = "CanvasGroup";
    float a = alpha_;
    UiJson::Read(fields, "alpha", a, type);
    SetAlpha(a);
    UiJson::Read(fields, "interactable", interactable_, type);
    UiJson::Read(fields, "blocksRaycasts", blocksRaycasts_, type);
    UiJson::Read(fields, "ignoreParentGroups", ignoreParentGroups_, type);
}

}  // namespace engine
