#pragma once
// The battle camera: the scene's one orthographic camera and the half extents of what it shows,
// which every battle rule uses as the playfield's bounds (movement clamps, bullets leaving the
// view, spawn points below the bottom edge, pickups, skills). Shakes on heavy hits.
//
//     engine::Vec2 half = MainCamera::Instance()->max();   // (half width, half height)
//     MainCamera::Instance()->ShakeCamera(1.0f);
#include "engine/core/FieldList.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/components/Camera.h"
#include "engine/tween/Tween.h"
#include "game/framework/helpers/SingletonBind.h"

namespace game {

class MainCamera : public SingletonBind<MainCamera> {
public:
    ZX_COMPONENT_FIELDS(engine::Component, mainCamera_)

    // Recomputes the half extents from the camera's size and aspect.
    void CalculateCameraSize();
    // Kills a running shake, puts the camera back at its rest point and shakes it for `time` s.
    void ShakeCamera(float time);
    float GetPercentTwoCamera() const { return 100.0f; }

    engine::Vec2 max() const { return maxSize; }
    engine::Vec2 maxBullet() const { return maxSize; }
    engine::Camera* main() const;

    // The rest position of the camera's object.
    static constexpr engine::Vec3 kRest{0.0f, 0.0f, -10.0f};

    engine::Vec2 maxSize{};

protected:
    void OnAwake() override;
    void OnDisable() override;

private:
    engine::Tween tweenShake_;
    engine::Ref<engine::Camera> mainCamera_;
};

}  // namespace game
