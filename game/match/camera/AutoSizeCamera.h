#pragma once
// Sizes the battle camera from the screen's shape so that the visible half width is always
// `minSize` world units, and announces the change (OnCameraChanged). It sizes again whenever the
// window changes shape.
#include "engine/core/Component.h"
#include "engine/core/FieldList.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/components/Camera.h"

namespace game {

class AutoSizeCamera : public engine::Component {
public:
    ZX_COMPONENT_FIELDS(engine::Component, minSize_, mainCamera_)

    // The orthographic size (half height) that gives a half width of minSize on that screen; on
    // a screen wider than 9:16 the half height stays that of 9:16 (the half width grows).
    static constexpr float kPortraitWidth = 9.0f;
    static constexpr float kPortraitHeight = 16.0f;
    static float SizeFor(float minSize, engine::SizeI screen);

    void Awake() override;
    void LateUpdate() override;
    float minSize() const { return minSize_; }

private:
    void Resize();

    float minSize_ = 5.0f;
    engine::Ref<engine::Camera> mainCamera_;
    engine::SizeI sized_{};
};

}  // namespace game
