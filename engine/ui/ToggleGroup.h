#pragma once
// ToggleGroup: keeps at most one of its toggles on (tabs, radio choices). With
// allowSwitchOff false, tapping the toggle that is on leaves it on.
#include "engine/core/Component.h"
#include "engine/core/FieldList.h"
#include "engine/core/Ref.h"

#include <nlohmann/json_fwd.hpp>

#include <vector>

namespace engine {

class Toggle;

class ToggleGroup : public Component {
public:
    bool allowSwitchOff() const { return allowSwitchOff_; }
    void SetAllowSwitchOff(bool on) { allowSwitchOff_ = on; }

    // Toggles join and leave through Toggle::SetGroup.
    void Register(Toggle& toggle);
    void Unregister(Toggle& toggle);
    // Turns the others off (called when a member turns on).
    void NotifyToggleOn(Toggle& toggle, bool notify = true);
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    void SetAllTogglesOff(bool notify = true);

    // Template fields: allowSwitchOff.
    ZX_COMPONENT_FIELDS(Component, allowSwitchOff_)

private:
    std::vector<Ref<Toggle>> toggles_;
    bool allowSwitchOff_ = false;
};

}  // namespace engine
