#pragma once
// DisableWhen: hides its object whenever it is enabled while adsEnable is set.
//
// Template fields: adsEnable, adsDisable (the latter authored but not read).
#include "engine/core/FieldList.h"
#include "engine/core/Component.h"

#include <nlohmann/json_fwd.hpp>

namespace game {

class DisableWhen : public engine::Component {
public:
    bool adsEnable = false;
    bool adsDisable = false;

    ZX_COMPONENT_FIELDS(engine::Component, adsEnable, adsDisable)

protected:
    void OnEnable() override;
};

}  // namespace game
