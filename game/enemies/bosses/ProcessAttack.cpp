/*
 * Runs a phase as a chain of timers and tasks: a start animation, turns that fire volleys from the
 * attack points, an end animation, then a hand-back to the programme. InitFire loads the turn
 * counter, the fire loop runs Fire, and EndProcess either schedules another turn or finishes the
 * phase. The pending step sits in one shared tween, so a new step replaces the old one. A second
 * route, StartFireWithOutAnim, fires a turn beside this chain and reports to a callback. The
 * variants at the end replace the turn itself or the volley of a point.
 */
#include "game/enemies/bosses/ProcessAttack.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "game/enemies/BattleRandom.h"
#include "game/enemies/bosses/AnimationController.h"
#include "game/enemies/bosses/BossBase.h"
#include "game/enemies/bosses/BossTimer.h"
#include "game/enemies/bullets/BulletBase.h"
#include "game/enemies/bullets/BulletLaser.h"
#include "game/framework/pools/PoolExtensions.h"
#include "game/framework/Varnoc/Logs.h"

namespace game {

using engine::Ref;
using engine::Task;
using engine::Transform;

// ---- ProcessAttack ----

void ProcessAttack::Awake() {
    EnemyAttackBase::Awake();
    // References already filled from the template or a setter are kept; the object's own
    // components are the fallback.
    if (!bossAttackBase) bossAttackBase = GetComponent<BossAttackBase>();
    if (!animController) animController = GetComponent<AnimationController>();
}

void ProcessAttack::SetAnim(AnimationController* value) { animController = value; }
void ProcessAttack::SetBossAtk(BossAttackBase* value) { bossAttackBase = value; }

void ProcessAttack::OnDisable() {
    tween.Kill();
    EnemyAttackBase::OnDisable();
}

void ProcessAttack::OnDestroy() {
    tween.Kill();
    EnemyAttackBase::OnDestroy();
}

// Returns the length of the animation, or 0 without a controller, so timers built on it still run
// and merely fire sooner.
float ProcessAttack::PlayPhase(const std::string& name, bool loop) {
    AnimationController* anim = animController.Get();
    return anim != nullptr ? anim->SetAnimation(kPhaseTrack, name, loop) : 0.0f;
}

void ProcessAttack::StartBaseFire() { EnemyAttackBase::InitFire(); }

void ProcessAttack::CallNextProcess() {
    if (BossAttackBase* programme = bossAttackBase.Get()) programme->NextProcess();
}

// The counter is loaded here and not in StartBaseFire, because later turns re-enter through
// StartBaseFire and must not reload it. With a start animation of 1.5 s the first volley comes
// after 2.5 s; with no start animation it comes at once.
void ProcessAttack::InitFire() {
    curNumberTurn = numberTurn;
    tween.Kill();
    if (startAnim.empty()) {
        StartBaseFire();
        return;
    }
    time = PlayPhase(startAnim, false);
    tween = BossTimer::After<ProcessAttack>(*this, time + kStartPause, [](ProcessAttack& self) { self.StartBaseFire(); });
}

// Volleys overlap: with three points and timePointDelay 0.5 they start at 0, 0.5 and 1.0 s, and
// the method ends when the third one does. An earlier volley that runs longer than the last is not
// waited for. With no points it completes at once.
Task ProcessAttack::FirePoints(std::function<Task(Ref<Transform>, bool)> volley) {
    const std::vector<Transform*> points = AttackPoints();
    for (std::size_t i = 0; i < points.size(); ++i) {
        const bool last = i + 1 == points.size();
        // Started as a task of its own so that the delay to the next point counts from the start
        // of this volley, not from its end.
        engine::TaskHandle shot = StartTask(volley(Ref<Transform>(*points[i]), last));
        if (last) co_await engine::WaitUntil([shot] { return !shot.IsRunning(); });
        else if (timePointDelay > kNoWait) co_await engine::Wait(timePointDelay);
    }
}

Task ProcessAttack::Fire() {
    if (!liveAnim.empty()) {
        if (AnimationController* anim = animController.Get())
            anim->AddAnimation(kPhaseTrack, liveAnim, true, kLiveDelay);
    }
    // Read before firing, because FirePoints also completes when it had nothing to fire, and that
    // must not count as a turn.
    const bool anyPoint = !AttackPoints().empty();
    co_await FirePoints([this](Ref<Transform> point, bool) { return FireBulletPoint(point); });
    // A phase without fire points stays where it is (the asset check refuses such a phase).
    if (anyPoint) EndProcess();
}

// Counts a finished turn. With numberTurn 3 the counter goes 3, 2, 1, 0: the first two calls
// schedule another turn, the third finishes the phase. A numberTurn of 0 still gives one turn,
// since the count is checked after firing.
void ProcessAttack::EndProcess() {
    --curNumberTurn;
    tween.Kill();
    if (curNumberTurn > 0) {
        // Between turns the end animation is not waited for; the next turn follows after firerate,
        // whatever the animation's length.
        if (!endAnim.empty()) PlayPhase(endAnim, false);
        tween = BossTimer::After<ProcessAttack>(*this, firerate, [](ProcessAttack& self) { self.StartBaseFire(); });
        return;
    }
    FinishPhase();
}

void ProcessAttack::FinishPhase() {
    if (endAnim.empty()) {
        CallNextProcess();
        return;
    }
    // The hand-back waits for the animation's full length, so the next phase does not cut it off
    // on the same track.
    time = PlayPhase(endAnim, false);
    tween = BossTimer::After<ProcessAttack>(*this, time, [](ProcessAttack& self) { self.CallNextProcess(); });
}

// With colBullet 5, angle -20 and step 10 the columns leave at -20, -10, 0, 10 and 20 degrees. A
// timeColDelay of zero starts them all without a wait between. A colBullet of 0 fires nothing and
// completes at once.
Task ProcessAttack::FireFan(Ref<Transform> point, float angle, float step) {
    for (int i = 0; i < colBullet; ++i) {
        engine::TaskHandle column = StartTask(SpawnColBullet(point, angle));
        if (i + 1 == colBullet) co_await engine::WaitUntil([column] { return !column.IsRunning(); });
        else if (timeColDelay > kNoWait) co_await engine::Wait(timeColDelay);
        angle += step;
    }
}

void ProcessAttack::StartFireWithOutAnim(std::function<void()> onCompleted) {
    // The handle is kept apart from the base fire loop, so KillTween has to stop both.
    extraLoop_ = StartTask(FireOnly(std::move(onCompleted)));
}

Task ProcessAttack::FireOnly(std::function<void()> onCompleted) {
    co_await FirePoints([this](Ref<Transform> point, bool) { return FireBulletPoint(point); });
    // With a callback the turn counter and the programme stay untouched, and the caller decides
    // what follows. Without one the turn counts like a normal one.
    if (onCompleted) onCompleted();
    else EndProcess();
}

// Stops each source of further fire: the pending timer, the base fire loop and the extra turn.
// Leaving one out would let a stopped phase fire again or hand back to the programme later.
void ProcessAttack::KillTween() {
    tween.Kill();
    tween = {};
    StopFire();
    extraLoop_.Stop();
}

// ---- ProcessAttackLaser ----

void ProcessAttackLaser::InitLaser() {
    for (const Ref<BulletLaser>& laser : lstBulletLaser)
        if (BulletLaser* l = laser.Get()) l->Init({0.0f, 0.0f}, 5.0f, 1.0f);
}

void ProcessAttackLaser::TurnOnLaser(bool on) {
    for (const Ref<BulletLaser>& laser : lstBulletLaser)
        if (BulletLaser* l = laser.Get()) l->TurnOnlaser(on);
}

Task ProcessAttackLaser::Fire() {
    InitLaser();
    // Set directly and looped, not queued behind a delay, so the live animation starts together
    // with the beams.
    if (!liveAnim.empty()) PlayPhase(liveAnim, true);
    TurnOnLaser(true);
    co_await engine::Wait(kLaserTime);
    TurnOnLaser(false);
    EndProcess();
}

Task ProcessAttackLaser::FireOnly(std::function<void()> onCompleted) {
    InitLaser();
    TurnOnLaser(true);
    // Measured in real time, unlike the game-time wait in Fire, so a changed time scale does not
    // stretch this turn.
    co_await engine::WaitRealtime(kLaserTime);
    TurnOnLaser(false);
    if (onCompleted) onCompleted();
}

// ---- E8ProcessAttack ----

Task E8ProcessAttack::FireBulletPoint(Ref<Transform> parSys) {
    Transform* point = parSys.Get();
    if (point == nullptr) co_return;
    if (PlayFlash(*point, true)) {
        co_await engine::Wait(kFlashWait);
        // The point is looked up again after each wait, since it may have been destroyed while the
        // task was suspended.
        if ((point = parSys.Get()) == nullptr) co_return;
    }
    // One bullet per timeRowDelay, each with its own random whole-degree direction. The wait
    // follows the last bullet too: 12 bullets at 0.1 s keep the volley running for 1.2 s.
    for (int i = 0; i < colBullet; ++i) {
        if ((point = parSys.Get()) == nullptr) co_return;
        if (auto* shot = PoolExtensions::Spawn<BulletBase>(bulletPre, point->position())) {
            bullet = shot;
            shot->SetDirect(static_cast<float>(BattleRandom::Range(0, 360)));
            shot->Init();
        }
        co_await engine::Wait(timeRowDelay);
    }
}

// ---- E11ProcessAttack ----

const std::vector<std::vector<float>>& E11ProcessAttack::Rows() {
    static const std::vector<std::vector<float>> rows{
        {0.0f}, {-1.5f, -0.5f, 0.5f, 1.5f}, {-1.0f, 1.0f}, {-1.5f, -0.5f, 0.5f, 1.5f}, {0.0f}};
    return rows;
}

Task E11ProcessAttack::FireBulletPoint(Ref<Transform>) {
    float v = 0.0f;  // the template's speed, read from the first bullet of the volley
    // Copied once, so the x offsets and the waits of one volley agree even if the field changes
    // during it.
    const float s = spacing;
    for (Transform* point : AttackPoints()) {
        Ref<Transform> at(*point);
        for (const std::vector<float>& row : Rows()) {
            Transform* p = at.Get();
            if (p == nullptr) co_return;
            for (float offset : row) {
                auto* shot = PoolExtensions::Spawn<BulletBase>(bulletPre, p->position() + engine::Vec3{offset * s, 0, 0});
                if (shot == nullptr) continue;
                // The first bullet's speed times the whole volley, so the lattice keeps its shape
                // only while the bullets share one speed.
                if (v <= 0.0f) v = shot->GetSpeed();
                bullet = shot;
                shot->SetDirect(engine::Vec2{0.0f, -1.0f});
                shot->Init();
            }
            if (v > 0.0f) {
                // The time a row needs to fall one spacing: at spacing 1 and speed 4 the next row
                // spawns 0.25 s later, when this one is 1 unit below. The branch also keeps a zero
                // speed out of the division.
                co_await engine::Wait(s / v);
            } else {
                Varnoc::Logs::LogError("[E11ProcessAttack] " + bulletPre + " has no speed: its rows fall together");
                co_await engine::Wait(0.0);
            }
        }
    }
}

}  // namespace game
