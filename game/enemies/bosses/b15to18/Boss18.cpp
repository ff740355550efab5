/*
 * Drives a bullet with two chained position tweens and a phase with staggered volleys. Init works
 * out the exit point from the direction already set and starts the first leg, whose end starts
 * ComeBack, whose end recycles the bullet. Both legs share one tween handle, so recycling or
 * disabling the bullet stops whichever is running.
 */
#include "game/enemies/bosses/b15to18/Boss18.h"

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenShortcuts.h"
#include "game/data/core/IBattleSide.h"
#include "game/enemies/bosses/AnimationController.h"
#include "game/enemies/bullets/BulletAngles.h"

namespace game {

using engine::Ref;
using engine::Transform;
using engine::Vec2;
using engine::Vec3;

// ---- B18BulletBack ----

Vec2 B18BulletBack::GetTargetPosition(Vec2 o, Vec2 d, Vec2 half) {
    if (d.x == 0.0f) return {o.x, -half.y};
    // Mirrored for a leftward shot, so both sides compare against the corner on their own side.
    const float side = d.x > 0.0f ? 1.0f : -1.0f;
    // Seen from the shot, a steeper corner means the side is reached first. With half (3, 5) and a
    // shot from the origin along (1, -1), the corner lies at 59 degrees against 45, so it ends at
    // (3, -3); along (-1, -2) it is 63 degrees, so it ends at (-2.5, -5).
    const Vec2 corner{side * (side * half.x - o.x), -half.y - o.y};
    const Vec2 along{side * d.x, d.y};
    const bool throughSide =
        d.y >= 0.0f || BulletAngles::UnsignedAngleFromRight(corner) >= BulletAngles::UnsignedAngleFromRight(along);
    const float t = throughSide ? (side * half.x - o.x) / d.x : (-half.y - o.y) / d.y;
    return o + d * t;
}

void B18BulletBack::Init() {
    maxSize = IBattleSide::ViewHalf();
    const Vec3 at = transform().position();
    origPosition = {at.x, at.y};
    targetPosition = GetTargetPosition(origPosition, direction, maxSize);
    tween.Kill();
    // The callback holds a Ref, not a bare pointer, and does nothing if the bullet is gone.
    Ref<B18BulletBack> self(*this);
    tween = engine::DOMove(transform(), Vec3{targetPosition.x, targetPosition.y, 0.0f}, timeComeBack).OnComplete([self] {
        if (B18BulletBack* b = self.Get()) b->ComeBack();
    });
    BulletBase::Init();
}

void B18BulletBack::ComeBack() {
    Ref<B18BulletBack> self(*this);
    tween = engine::DOMove(transform(), Vec3{origPosition.x, origPosition.y, 0.0f}, timeComeBack).OnComplete([self] {
        if (B18BulletBack* b = self.Get()) b->RecycleBullet();
    });
}

void B18BulletBack::RecycleBullet() {
    tween.Kill();
    tween = {};
    BulletBase::RecycleBullet();
}

void B18BulletBack::OnDisable() {
    tween.Kill();
    tween = {};
}

// ---- B18ProcessAttack ----

engine::Task B18ProcessAttack::Fire() {
    if (!liveAnim.empty()) {
        if (AnimationController* anim = animController.Get()) anim->AddAnimation(kPhaseTrack, liveAnim, true, kLiveDelay);
    }
    const std::vector<Transform*> points = AttackPoints();
    if (points.empty()) co_return;
    for (std::size_t i = 0; i < points.size(); ++i) {
        engine::TaskHandle volley = StartTask(FireBulletPoint(Ref<Transform>(*points[i])));
        // Of four points, 0 and 1 start together, 2 and 3 follow after timePointDelay, and only
        // the last volley is waited for. With two points there is no pause, as the second is
        // already the last.
        if (i + 1 == points.size()) co_await engine::WaitUntil([volley] { return !volley.IsRunning(); });
        else if (i == 1 && timePointDelay > kNoWait) co_await engine::Wait(timePointDelay);
    }
    EndProcess();
}

}  // namespace game
