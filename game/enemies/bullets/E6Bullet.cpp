/*
 * Holds a bullet with two tasks sharing the target flag: Release clears it after the wait, and
 * Hold polls it each frame before setting the velocity.
 */
#include "game/enemies/bullets/E6Bullet.h"

#include "engine/core/Transform.h"

namespace game {

void E6Bullet::Init() {
    // A reused bullet still has the false left by its last hold.
    target = true;
    BulletBase::Init();
    StartTask(Release());
}

void E6Bullet::Active() {
    SetVelocity({});
    StartTask(Hold());
}

engine::Task E6Bullet::Release() {
    co_await engine::WaitRealtime(timeTaget);
    target = false;
}

engine::Task E6Bullet::Hold() {
    while (target) co_await engine::NextFrame();
    SetVelocity(transform().up() * speed);
}

}  // namespace game
