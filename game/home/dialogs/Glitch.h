#pragma once
// The glitch flash of a page change: for 0.3 s (unscaled time) the screen is crossed by tinted
// slices that snap back into place, then the effect hides itself.
//
// Template fields: slices (the slice rectangles; each starts shifted by its own offset),
// offsets (x shift of each slice at the start).
#include "engine/core/Component.h"
#include "engine/core/FieldList.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/UiForward.h"

#include <vector>

namespace game {

class Glitch : public engine::Component {
public:
    static constexpr float kDuration = 0.3f;

    // The glitch of the running scene, or nullptr.
    static Glitch* Find();
    void Play();
    bool Playing() const { return playing_; }

    ZX_COMPONENT_FIELDS(engine::Component, slices_, offsets_)

protected:
    void Awake() override;

private:
    std::vector<engine::Ref<engine::RectTransform>> slices_;
    std::vector<float> offsets_;
    bool playing_ = false;
};

}  // namespace game
