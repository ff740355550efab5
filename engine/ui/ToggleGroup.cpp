/*
 * Holds the member toggles and enforces that one turning on puts the others off. It changes
 * members through Toggle::Set, which in turn asks this group for allowSwitchOff and ActiveToggles,
 * so the two classes call back into each other.
 */
#include "engine/ui/ToggleGroup.h"

#include "engine/ui/Toggle.h"

#include <algorithm>

namespace engine {

void ToggleGroup::Register(Toggle& toggle) {
    Ref<Toggle> ref = toggle;
    // A toggle that joins twice is stored once, so ActiveToggles cannot count it double.
    if (std::find(toggles_.begin(), toggles_.end(), ref) == toggles_.end()) toggles_.push_back(ref);
}

void ToggleGroup::Unregister(Toggle& toggle) {
    Ref<Toggle> ref = toggle;
    std::erase(toggles_, ref);
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool notify) {
    for (const Ref<Toggle>& r : toggles_) {
        Toggle* t = r.Get();
        if (t != nullptr && t != &toggle && t->isOn()) t->Set(false, notify);
    }
}

bool ToggleGroup::AnyTogglesOn() const { return !ActiveToggles().empty(); }

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (const Ref<Toggle>& r : toggles_) {
        if (Toggle* t = r.Get(); t != nullptr && t->isOn()) out.push_back(t);
    }
    return out;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    const bool allow = allowSwitchOff_;
    // Toggle::Set refuses to turn off the last active member while this flag is false, so it is
    // raised for the loop and then put back.
    allowSwitchOff_ = true;
    for (Toggle* t : ActiveToggles()) t->Set(false, notify);
    allowSwitchOff_ = allow;
}

}  // namespace engine
