/*
 * Keeps a toggle's state, its graphic and its group in step. Set is the common path for clicks,
 * SetIsOn and the group: it checks whether the change is allowed, stores it, has the group turn
 * the others off, updates the graphic and last fires the event.
 */
#include "engine/ui/Toggle.h"

#include "engine/core/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

#include <nlohmann/json.hpp>

namespace engine {

Graphic* Toggle::graphic() const { return graphic_.Get(); }
ToggleGroup* Toggle::group() const { return group_.Get(); }

void Toggle::Awake() {
    Selectable::Awake();
    // A group joined through SetGroup before Awake wins over the one the template names.
    if (ToggleGroup* group = groupField_.Get(); group != nullptr && !group_) SetGroup(group);
    // The template writes isOn_ directly, bypassing Set, so the graphic has to catch up here.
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
    // Registering comes first so that this toggle counts as active; otherwise a lone active member
    // would refuse to go off in favour of it.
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
    // Stored before the group is told: with A on and B turning on, two toggles are then active, so
    // A passes the size check above and can go off.
    isOn_ = on;
    if (on && g != nullptr) g->NotifyToggleOn(*this, notify);
    ShowGraphic();
    if (notify) onValueChanged_.Invoke(isOn_);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (IsInteractable()) SetIsOn(!isOn_);
}

}  // namespace engine
