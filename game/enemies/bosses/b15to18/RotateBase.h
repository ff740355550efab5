#pragma once
// A part that turns about the view axis at speedRotate degrees per second of game time while
// turnOn is set (boss 15's spinning ring). The battle's decor has a component of the same name
// and behaviour; where both are built, one of them serves.
#include "engine/core/Component.h"
#include "engine/core/FieldList.h"

namespace game {

class RotateBase : public engine::Component {
public:
    // Template fields: {"speedRotate": 60, "turnOn": true}.
    ZX_COMPONENT_FIELDS(engine::Component, speedRotate, turnOn)

    void SetTurnOn(bool on) { turnOn = on; }
    void Update() override;

    float speedRotate = 0.0f;
    bool turnOn = true;
};

}  // namespace game
