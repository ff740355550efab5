#pragma once
// TextScroll: a marquee for a text that does not fit its box. The text runs left at `speed`
// units per second (negative: to the left); once it has fully left the box it re-enters from
// the right edge. With overflowOnly a text that fits stays put with zero margins. The layout
// is read only every third frame, with a random phase per marquee, so that many marquees share
// the work out over frames; each step then covers three frames of movement.
//
// Template fields: speed, overflowOnly.
#include "engine/core/FieldList.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/UiForward.h"

#include <nlohmann/json_fwd.hpp>

namespace game {

class TextScroll : public engine::Component {
public:
    static constexpr int updateRate = 3;

    float speed = -100.0f;
    bool overflowOnly = true;

    // One step of `dt` seconds for a text of that preferred width in a box of width w.
    void Step(float preferredWidth, float w, float dt);
    int offsetFrame() const { return offsetFrame_; }

    ZX_COMPONENT_FIELDS(engine::Component, speed, overflowOnly)

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Ref<engine::Text> tmp_;
    engine::Vec2 preferredSize_;
    float marginX_ = 0.0f;
    int offsetFrame_ = 0;
};

}  // namespace game
