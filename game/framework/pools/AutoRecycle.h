#pragma once
// Gives its object back to its pool timeRecycle seconds of real time after each enabling (the
// time scale does not slow it). Disabling the object cancels the pending recycle.
//
//     {"type": "AutoRecycle", "timeRecycle": 0.8}
#include "engine/core/FieldList.h"
#include "engine/core/Component.h"

#include <nlohmann/json.hpp>

namespace engine {
class Task;
}

namespace game {

class AutoRecycle : public engine::Component {
public:
    float timeRecycle = 1.0f;

    ZX_COMPONENT_FIELDS(engine::Component, timeRecycle)
    void OnEnable() override;

private:
    engine::Task RecycleLater();
};

}  // namespace game
