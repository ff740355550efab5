#pragma once
// A development starter for the battle scene: when created it loads the data hub, brings up
// the ad mediator and sets up a campaign match of level index 1 in Easy without rewards.
//
// Template fields: LevelLoad (int, not read).
#include "engine/core/FieldList.h"
#include "engine/core/Component.h"

#include <nlohmann/json_fwd.hpp>

namespace game {

class LoadingDataDemo : public engine::Component {
public:
    int LevelLoad = 0;

    ZX_COMPONENT_FIELDS(engine::Component, LevelLoad)

protected:
    void Awake() override;
};

}  // namespace game
