/*
 * Places the child from the root's current position each frame, after the base has moved a root
 * without a body. The sine drives x and the cosine y, so with radius 0.4 an angle of 0 puts the
 * child 0.4 above the root.
 */
#include "game/enemies/bullets/E26BulletRotate.h"

#include "engine/core/Transform.h"
#include "engine/physics/components/Rigidbody2D.h"
#include "engine/time/Time.h"

#include <cmath>

namespace game {

void E26BulletRotate::Update() {
    if (!rg2D) BulletBase::Update();  // without a body the base moves the root
    startAngle += speedRotatate * time().deltaTime();
    if (engine::Transform* child = bullet.Get()) {
        const engine::Vec3 root = transform().position();
        child->SetPosition(root + engine::Vec3{std::sin(startAngle), std::cos(startAngle), 0.0f} * radius);
    }
    if (gameObject().activeInHierarchy()) CheckOutScene();
}

}  // namespace game
