#pragma once
// RectMask: clips everything below this object to its rectangle (the screen-aligned box
// around it when turned). Touches outside the mask do not reach the clipped graphics.
// Masks nest: the clip is the intersection of every mask above. padding shrinks the
// clip rectangle (left, bottom, right, top, in canvas units).
#include "engine/core/Component.h"
#include "engine/core/FieldList.h"
#include "engine/core/Math.h"

#include <array>

#include <nlohmann/json_fwd.hpp>

namespace engine {

class RectMask : public Component {
public:
    // The clip rectangle in UI screen space (pixels, y up).
    Rect ScreenClip() const;
    void SetPadding(float left, float bottom, float right, float top);

    // Template fields: padding [left, bottom, right, top].
    ZX_COMPONENT_FIELDS(Component, padding_)

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::array<float, 4> padding_ = {0, 0, 0, 0};
};

}  // namespace engine
