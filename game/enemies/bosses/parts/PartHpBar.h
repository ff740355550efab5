#pragma once
// The small HP bar that rides on a separately hit boss part (a gun, a claw): `bar` is scaled in
// x to the HP fraction at once and `barSlow` follows it over 5 s, so the amount just lost stays
// visible for a while. Hiding it hides its object.
//
//     bar.SetSize(1.0f);                 // HP set up
//     bar.SetSize(curHP / totalHP);      // after each hit (clamped to 0..1)
#include "engine/core/Component.h"
#include "engine/core/FieldList.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace engine {
class Transform;
}

namespace game {

class PartHpBar : public engine::Component {
public:
    static constexpr float kSlowTime = 5.0f;

    // Template fields: {"bar": "Fill", "barSlow": "Slow"}.
    ZX_COMPONENT_FIELDS(engine::Component, bar, barSlow)

    void SetSize(float scale);
    // Shows the bar full, or hides it.
    void Show(bool show);
    float Fill() const;

    engine::Ref<engine::Transform> bar;
    engine::Ref<engine::Transform> barSlow;
    engine::Tween tween;
};

}  // namespace game
