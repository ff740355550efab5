#include "engine/ui/Toggle.h"

#include "engine/core/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiJson.h"

#include <nlohmann/json.hpp>

namespace engine {

Graphic* Toggle::graphic() const { return graphic_.Get(); }
ToggleGroup* Toggle::group() const { return group_.Get(); }

void Toggle::Awake() {
    Selectable::Awake();
    if (!graphicPath_.empty() && !graphic_) {
        if (Transform* t = transform().Find(graphicPath_)) graphic_ = t->gameObject().GetComponent<Graphic>();
    }
    if (groupFromTemplate_ && !group_) {
        Transform* parent = transform().parent();
        Transform* t = parent == nullptr ? nullptr : groupPath_.empty() ? parent : parent->Find(groupPath_);
        if (t != nullptr) SetGroup(t->gameObject().GetComponent<ToggleGroup>());
    }
    ShowGraphic();
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    ShowGraphic();
}

void Toggle::OnDestroy() {
    if (ToggleGroup* g = group_.Get()) g->Unregister(*this);
}

void Toggle::SetGraphic(Graphic* graphic) {
    graphic_ = graphic;
    ShowGraphic();
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = group_.Get(); old != nullptr && old != group) old->Unregister(*this);
    group_ = group;
    if (group == nullptr) return;
    group->Register(*this);
    if (isOn_) group->NotifyToggleOn(*this, false);
}

void Toggle::ShowGraphic() {
    if (Graphic* g = graphic_.Get()) g->SetEnabled(isOn_);
}

void Toggle::Set(bool on, bool notify) {
    if (on == isOn_) return;
    ToggleGroup* g = group_.Get();
    if (!on && g != nullptr && !g->allowSwitchOff() && g->ActiveToggles().size() <= 1) return;  // the last one stays
    isOn_ = on;
    if (on && g != nullptr) g->NotifyToggleOn(*this, notify);
    ShowGraphic();
    if (notify) onValueChanged_.Invoke(isOn_);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (IsInteractable()) SetIsOn(!isOn_);
}

void Toggle::Load(const nlohmann::json& fields) {
    constexpr std::string_view type = "Toggle";
    LoadSelectable(fields, type);
    UiJson::Read(fields, "isOn", isOn_, type);
    UiJson::Read(fields, "graphic", graphicPath_, type);
    if (fields.contains("group")) {
        groupFromTemplate_ = true;
        UiJson::Read(fields, "group", groupPath_, type);
    }
}

}  // namespace engine
