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

    // Template fields: those of Selectable, isOn, graphic (child path), group (path from the
    // parent to the object with the ToggleGroup; "" is the parent itself).
    void Load(const nlohmann::json& fields);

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
    std::string graphicPath_;
    std::string groupPath_;
    bool groupFromTemplate_ = false;
    UiEvent<bool> onValueChanged_;
};

}  // namespace engine
