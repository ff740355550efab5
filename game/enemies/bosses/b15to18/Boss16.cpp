/*
 * Varies a shared column fire through its hooks: some phases wrap the turn to hold the patrol or
 * open a weak point, others change rows, speed or the bullet just before its Init. The weaving
 * bullet computes its x from the spawn point and an angle, so it must be placed and given its
 * weave before it starts. The index of the fire point selects the pattern in the last two phases.
 */
#include "game/enemies/bosses/b15to18/Boss16.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "game/enemies/bodies/EnemyCollider2D.h"
#include "game/enemies/bosses/BossBase.h"
#include "game/enemies/bosses/BossTimer.h"
#include "game/enemies/bullets/BulletAngles.h"

#include <cmath>

namespace game {

using engine::Task;
using engine::Transform;

namespace {

void HoldPatrol(const engine::Ref<BossMoveBase>& move, bool hold) {
    if (BossMoveBase* m = move.Get()) m->curCanMove = !hold;
}

}  // namespace

// ---- B16BulletSin ----

void B16BulletSin::Init() {
    // The spawn point becomes the axis of the weave, so the bullet has to be in position before
    // Init.
    const engine::Vec3 at = transform().position();
    orgProsition = {at.x, at.y};
    BulletBase::Init();
}

void B16BulletSin::Update() {
    const float dt = time().deltaTime();
    curAngle += dt * speedAngle;
    const engine::Vec3 at = transform().position();
    // x is computed afresh from the axis and does not drift, while y is accumulated. At 180
    // degrees per second, range 1 and start angle 0, the bullet is 1 right of the axis after 0.5
    // s, on it after 1 s and 1 left after 1.5 s.
    transform().SetPosition({orgProsition.x + std::sin(curAngle * BulletAngles::kDegToRad) * rangeMoveX,
                             at.y - speed * dt, 0.0f});
    CheckOutScene();
}

// ---- B16ProcessAttack ----

void B16ProcessAttack::Awake() {
    ColumnPhase::Awake();
    if (!bMove) bMove = GetComponent<BossMoveBase>();
}

Task B16ProcessAttack::Fire() {
    HoldPatrol(bMove, true);
    co_await ColumnPhase::Fire();
}

void B16ProcessAttack::EndProcess() {
    // Released before the base call, which may hand over to a phase that sets the patrol itself.
    HoldPatrol(bMove, false);
    ColumnPhase::EndProcess();
}

// ---- B16ProcessAttack2 ----

void B16ProcessAttack2::Awake() {
    ColumnPhase::Awake();
    // Remembered here because SetWeakPoint later overwrites the active state, and OnEnable needs
    // the original one.
    if (const EnemyCollider2D* weak = enemyCollider.Get()) templateOpen_ = weak->gameObject().activeSelf();
}

void B16ProcessAttack2::OnEnable() {
    // A boss spawned again has its weak point as its template has it.
    SetWeakPoint(templateOpen_);
}

void B16ProcessAttack2::SetWeakPoint(bool open) {
    if (EnemyCollider2D* weak = enemyCollider.Get()) weak->gameObject().SetActive(open);
}

bool B16ProcessAttack2::WeakPointOpen() const {
    const EnemyCollider2D* weak = enemyCollider.Get();
    return weak != nullptr && weak->gameObject().activeSelf();
}

void B16ProcessAttack2::OnDisable() {
    // A pending opening must not open the point after the boss has been disabled.
    opening_.Kill();
    ColumnPhase::OnDisable();
}

void B16ProcessAttack2::InitFire() {
    // The base plays the start animation and fires after its length + 1 s; the point opens then.
    ColumnPhase::InitFire();
    opening_.Kill();
    // Without a start animation no opening is scheduled, and the point keeps its present state.
    // Otherwise the timer reads `time`, which the base InitFire has just set, so it has to follow
    // that call: a 2 s animation opens the point after 3 s.
    if (startAnim.empty()) return;
    opening_ = BossTimer::After<B16ProcessAttack2>(*this, time + kStartPause,
                                                   [](B16ProcessAttack2& self) { self.SetWeakPoint(true); });
}

void B16ProcessAttack2::EndProcess() {
    // The last turn closes the point when it plays an end animation.
    if (curNumberTurn <= 1 && !endAnim.empty()) SetWeakPoint(false);
    // The check above tests for 1, not 0, because the finished turn is taken off the counter in
    // this call.
    ColumnPhase::EndProcess();
}

void B16ProcessAttack2::BeforeInit(BulletBase& shot, const Transform&) {
    shot.transform().SetLocalScale({scaleBullet, scaleBullet, scaleBullet});
}

// ---- B16ProcessAttack3 ----

int B16ProcessAttack3::RowsAt(const Transform& point) const {
    // Integer division: 12 rows become 4 at the other points, 10 become 3, and fewer than 3 become
    // none.
    return PointIndex(point) == 2 ? rowBullet : rowBullet / 3;
}

float B16ProcessAttack3::SpeedAt(const Transform& point) const {
    return PointIndex(point) == 2 ? bulletSpeed : 3.0f * bulletSpeed;
}

// ---- B16ProcessAttack4 ----

B16ProcessAttack4::Weave B16ProcessAttack4::WeaveOf(int pointIndex) {
    // A starting phase of 180 degrees mirrors the sine, so points 0 and 1 weave to opposite sides,
    // as do 2 and 3 at half the width. With rangeMoveX 2 the widths are 2 and 1. Any other index
    // weaves like point 0.
    switch (pointIndex) {
        case 1: return {1.0f, 180.0f};
        case 2: return {0.5f, 0.0f};
        case 3: return {0.5f, 180.0f};
        default: return {1.0f, 0.0f};
    }
}

void B16ProcessAttack4::BeforeInit(BulletBase& shot, const Transform& point) {
    auto* weaving = dynamic_cast<B16BulletSin*>(&shot);
    if (weaving == nullptr) return;
    const Weave weave = WeaveOf(PointIndex(point));
    weaving->SetRangeMoveX(weave.width * rangeMoveX);
    // The angle is written for each shot, because Init does not reset it and a reused bullet would
    // go on from its old one.
    weaving->SetCurAngle(weave.phase);
    weaving->SetSpeedAngle(speedAngle);
}

}  // namespace game
