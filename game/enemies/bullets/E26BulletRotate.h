#pragma once
// A bullet whose visible child circles its straight path: the root flies as any bullet, and
// every frame the child sits at radius from it, at startAngle (radians from +y toward +x)
// growing by speedRotatate per second.
#include "engine/core/Ref.h"
#include "game/enemies/bullets/BulletBase.h"

namespace engine {
class Transform;
}

namespace game {

class E26BulletRotate : public BulletBase {
public:
    // Template fields: BulletBase's and {"bullet": "Bullet" (the circling child), "speedRotatate": 6,
    // "radius": 0.4, "startAngle": 1.57}.
    ZX_COMPONENT_FIELDS(BulletBase, bullet, speedRotatate, radius, startAngle)

    void Update() override;

    engine::Ref<engine::Transform> bullet;
    float speedRotatate = 0.0f;
    float radius = 0.0f;
    float startAngle = 90.0f;
};

}  // namespace game
