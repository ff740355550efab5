#pragma once
// DisableButtonWhen: at start, switches off the control on the same object while adsEnable is
// set: the control stays visible but stops reacting.
//
// Template fields: adsEnable, adsDisable (the latter authored but not read).
#include "engine/core/FieldList.h"
#include "engine/core/Component.h"

#include <nlohmann/json_fwd.hpp>

namespace game {

class DisableButtonWhen : public engine::Component {
public:
    bool adsEnable = false;
    bool adsDisable = false;

    ZX_COMPONENT_FIELDS(engine::Component, adsEnable, adsDisable)

protected:
    void Start() override;
};

}  // namespace game
