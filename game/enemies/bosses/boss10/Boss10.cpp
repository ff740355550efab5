/*
 * Runs a homing loop beside a timer that ends it, and a phase that fans out its rows and repeats
 * in mirrored turns. The loop and the timer meet only in IsFollow: the timer clears it and the
 * loop sees that when it next wakes.
 */
#include "game/enemies/bosses/boss10/Boss10.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "game/enemies/bodies/EnemyBase.h"
#include "game/enemies/bosses/BossTimer.h"
#include "game/enemies/bosses/parts/StyledShot.h"

namespace game {

using engine::Ref;
using engine::Task;
using engine::Transform;

// ---- B10BulletFollow ----

void B10BulletFollow::Init() {
    IsFollow = true;
    BulletBase::Init();
}

void B10BulletFollow::Active() {
    // Clears the previous loop and timer first, so a repeated call never leaves two loops steering
    // or an old timer ending the new chase early.
    StopAllTasks();
    followEnd_.Kill();
    StartTask(FollowLoop());
    followEnd_ = BossTimer::After<B10BulletFollow>(*this, timeFollow, [](B10BulletFollow& self) { self.IsFollow = false; });
}

void B10BulletFollow::OnDisable() {
    // A recycled bullet stops homing; its next spawn starts the loop afresh.
    followEnd_.Kill();
    StopAllTasks();
}

Task B10BulletFollow::FollowLoop() {
    while (IsFollow) {
        direction = DirectTargetPlayer();
        SetVelocity(direction * speed);
        co_await engine::Wait(delayFollow);
    }
}

// ---- B10ProcessAttack3 ----

Task B10ProcessAttack3::SpawnColBullet(Ref<Transform> parSys, float angleBullet) {
    for (int k = 0; k < rowBullet; ++k) {
        Transform* point = parSys.Get();
        if (point == nullptr) co_return;
        // Row 0 keeps the column angle: from 270 with angleRotate 10 the rows go 270, 280, 290,
        // and on the next turn 270, 260, 250.
        const float angle = angleBullet + static_cast<float>(k) * angleRotate;
        if (BulletBase* shot = StyledShot(bulletPre, styleBullet, *point, eBase.Get(),
                                          [angle](BulletBase& b) { b.SetDirect(angle); }))
            bullet = shot;
        if (timeRowDelay > kNoWait) co_await engine::Wait(timeRowDelay);
    }
}

void B10ProcessAttack3::EndProcess() {
    // With two turns left the count drops to 1 and another turn is timed; with one left it drops
    // to 0 and the phase finishes at once.
    --curNumberTurn;
    tween.Kill();
    if (curNumberTurn > 0) {
        tween = BossTimer::After<B10ProcessAttack3>(*this, firerate, [](B10ProcessAttack3& self) {
            // The next turn's rows turn the other way, from its first column on.
            self.angleRotate = -self.angleRotate;
            self.StartBaseFire();
        });
        return;
    }
    FinishPhase();
}

}  // namespace game
