#pragma once
// Toggle: an on/off control. A click flips it (unless its group forbids switching the
// last one off); the graphic (a check mark) is shown while on; onValueChanged reports the
// new state.
#include "engine/core/Ref.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

#include <string>

namespace engine {

class Graphic;
class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
public:
    bool isOn() const { return isOn_; }
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }
    UiEvent<bool>& onValueChanged() { return onValueChanged_; }

    Graphic* graphic() const;
    void SetGraphic(Graphic* graphic);
    ToggleGroup* group() const;
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(PointerEventData& event) override;
    std::string_view typeName() const override { return "Toggle"; }

    // Template fields: those of Selectable, isOn, graphic, group (references; the group is
    // often on the parent: "..").
    template <class V>
    void ZxVisitComponentFields(V& visit) {
        Selectable::ZxVisitComponentFields(visit);
        visit("isOn", isOn_);
        visit("graphic", graphic_);
        visit("group", groupField_);
    }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    friend class ToggleGroup;
    void Set(bool on, bool notify);
    void ShowGraphic();

    bool isOn_ = false;
    Ref<Graphic> graphic_;
    Ref<ToggleGroup> group_;
    Ref<ToggleGroup> groupField_;  // as the template names it; joined in Awake
    UiEvent<bool> onValueChanged_;
};

}  // namespace engine
