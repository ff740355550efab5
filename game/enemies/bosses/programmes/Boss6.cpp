/*
 * Moves one bullet by tween instead of by velocity, and runs a boss phase as two mirrored fans
 * fired side by side. Each turn of the phase goes from Fire to FireBulletPointSide to EndProcess,
 * which starts Fire again until curNumberTurn is used up.
 */
#include "game/enemies/bosses/programmes/Boss6.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenShortcuts.h"
#include "game/data/core/IBattleSide.h"

namespace game {

using engine::Ref;
using engine::Task;
using engine::Transform;

void B6BulletAttack3::Active() {
    SetVelocity({});
    // The tween may finish after the bullet is gone, so the callback holds a Ref and checks it
    // rather than keeping this.
    Ref<B6BulletAttack3> self(*this);
    engine::DOMove(transform(), IBattleSide::ShipPosition(), kGlideTime).OnComplete([self] {
        if (B6BulletAttack3* b = self.Get()) b->RecycleBullet();
    });
}

void B6ProcessAttack2::InitFire() {
    curNumberTurn = numberTurn;
    ProcessAttack::InitFire();
}

Task B6ProcessAttack2::Fire() {
    PlayPhase(liveAnim, true);
    const std::vector<Transform*> points = AttackPoints();
    if (points.empty()) co_return;
    const Ref<Transform> point(*points.back());
    StartTask(FireBulletPointSide(point, Side::LEFT));
    engine::TaskHandle right = StartTask(FireBulletPointSide(point, Side::RIGHT));
    // Only the RIGHT sweep's handle is watched, so its end decides when the turn is over.
    co_await engine::WaitUntil([right] { return !right.IsRunning(); });
    EndProcess();
}

Task B6ProcessAttack2::FireBulletPointSide(Ref<Transform> parSys, Side side) {
    Transform* point = parSys.Get();
    if (point == nullptr) co_return;
    if (PlayFlash(*point, true)) co_await engine::Wait(kFlashWait);
    const float s = diffAngleCol * static_cast<float>(colBullet - 1) * 0.5f;
    const bool fan = styleBullet == StyleBullet::DEFAUL;
    // With 5 columns 10 degrees apart s is 20: RIGHT runs from -110 up to -70 while LEFT runs from
    // -70 down to -110.
    const float first = !fan ? 0.0f : side == Side::RIGHT ? -90.0f - s : -90.0f + s;
    const float step = !fan ? 0.0f : side == Side::RIGHT ? diffAngleCol : -diffAngleCol;
    co_await FireFan(parSys, first, step);
}

void B6ProcessAttack2::EndProcess() {
    --curNumberTurn;
    if (curNumberTurn > 0) {
        extraLoop_ = StartTask(Fire());
        return;
    }
    FinishPhase();
}

}  // namespace game
