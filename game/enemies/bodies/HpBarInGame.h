#pragma once
// The small HP bar that rides on an enemy or on a boss part hit on its own (a gun, a claw). The
// bar shows the fraction at once; a slower bar behind it follows over 5 s, so the HP just lost
// stays visible for a while.
//
//     hpBar->SetSize(1.0f);                        // the owner's HP was set up
//     hpBar->SetSize(curHp / maxHp);               // after each hit (clamped to 0..1)
//
// Both bars shrink by their x scale, so each is a transform whose origin is the bar's left end.
//
// Template fields: bar, barSlow (transforms; child paths).
#include "engine/core/Component.h"
#include "engine/core/FieldList.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

#include <nlohmann/json_fwd.hpp>

namespace game {

class HpBarInGame : public engine::Component {
public:
    // How long the slow bar takes to catch up, in seconds.
    static constexpr float kSlowSeconds = 5.0f;

    void SetSize(float scale);
    // The fraction shown now (the fast bar's x scale; 1 without a bar).
    float Size() const;
    float SlowSize() const;

    ZX_COMPONENT_FIELDS(engine::Component, bar_, barSlow_)

private:
    engine::Ref<engine::Transform> bar_, barSlow_;
    engine::Tween tween_;
};

}  // namespace game
