/*
 * Keeps the half extents of the camera's view in maxSize and shakes the camera's object. The
 * extents are computed on awake and again on OnCameraChanged, so between those moments callers of
 * max() read a stored value.
 */
#include "game/match/camera/MainCamera.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/components/Camera.h"
#include "engine/tween/TweenShortcuts.h"
#include "game/data/core/StructDefine.h"
#include "game/framework/events/EventDispatcher.h"
#include "game/framework/helpers/GameHelper.h"

namespace game {

// The assigned camera wins, then one on this object, then one on a child; the result is null if
// there is none.
engine::Camera* MainCamera::main() const {
    if (engine::Camera* camera = mainCamera_.Get()) return camera;
    if (engine::Camera* own = GetComponent<engine::Camera>()) return own;
    return GetComponentInChildren<engine::Camera>();
}

void MainCamera::OnAwake() {
    CalculateCameraSize();
    EventDispatcher::Instance()->AddListener<StructDefine::OnCameraChanged>(this, &MainCamera::CalculateCameraSize);
}

void MainCamera::OnDisable() {
    if (EventDispatcher::Initialized())
        EventDispatcher::Instance()->RemoveListener<StructDefine::OnCameraChanged>(this, &MainCamera::CalculateCameraSize);
}

void MainCamera::CalculateCameraSize() {
    const engine::Camera* camera = main();
    if (camera == nullptr) return;
    const float size = camera->orthographicSize();
    // Size 8 with aspect 0.5 gives (4, 8).
    maxSize = {size * camera->aspect(), size};
}

void MainCamera::ShakeCamera(float time) {
    // The old shake must end before the reset: otherwise it could write its offset over kRest, and
    // the new shake would start off centre.
    tweenShake_.Kill();
    transform().SetPosition(kRest);
    engine::ShakeOptions options;
    options.vibrato = 5.0f;
    options.randomness = 10.0f;
    options.fadeOut = true;
    options.snapping = false;
    options.seed = static_cast<std::uint32_t>(GameHelper::Random()());
    tweenShake_ = engine::DOShakePosition(transform(), time, engine::Vec3{0.3f, 0.3f, 0.0f}, options);
}

}  // namespace game
