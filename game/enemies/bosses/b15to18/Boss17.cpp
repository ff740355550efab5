/*
 * Combines bullets that change behaviour in flight with phases that first move the boss into
 * place. Growing bullets burst into arrows that spiral about the burst point; hovering bullets
 * register with their phase, which later drops them one by one in random order. Phases hand their
 * settings to a bullet before its Init, because Init starts timers from them. Most steps are
 * continued from tween or timer callbacks, which hold a Ref to their owner. A hovering bullet and
 * its phase point at each other, so each way out of play must undo that link.
 */
#include "game/enemies/bosses/b15to18/Boss17.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenShortcuts.h"
#include "game/data/core/IBattleSide.h"
#include "game/enemies/BattleRandom.h"
#include "game/enemies/bosses/AnimationController.h"
#include "game/enemies/bosses/BossTimer.h"
#include "game/enemies/bullets/BulletAngles.h"
#include "game/enemies/bullets/BulletLaser.h"
#include "game/framework/pools/PoolExtensions.h"

#include <algorithm>
#include <cmath>

namespace game {

using engine::Ref;
using engine::Task;
using engine::Transform;
using engine::Vec2;
using engine::Vec3;

// ---- B17BulletArrow ----

void B17BulletArrow::SetDirect(float angle) {
    direction = BulletAngles::Direction(angle);
    // The sprite is turned a quarter turn counter-clockwise from the flight direction: flying
    // along (1, 0) it faces (0, 1).
    FaceAlong({-direction.y, direction.x});
}

void B17BulletArrow::Init(Vec2 value, float speedValue, float dameValue) {
    // The position at this moment becomes the centre of the spiral, so the arrow must be placed
    // before Init.
    origPosition = transform().position();
    maxSize = IBattleSide::ViewHalf();
    direction = value;
    speed = speedValue;
    dame = dameValue;
}

void B17BulletArrow::Update() {
    const float dt = time().deltaTime();
    // First a step outward, then a turn about the centre. From (1, 0) with speedRadius 2,
    // speedAngle 90 and dt 0.5 the step gives (2, 0) and the 45 degree turn about (1.41, 1.41).
    Vec3 at = transform().position() + Vec3{direction.x, direction.y, 0.0f} * (speedRadius * dt);
    // Round the centre by the orbit's step, counter-clockwise for positive angles.
    const float turn = speedAngle * dt * BulletAngles::kDegToRad;
    const Vec3 r = at - origPosition;
    const float c = std::cos(turn);
    const float s = std::sin(turn);
    at = origPosition + Vec3{r.x * c - r.y * s, r.x * s + r.y * c, 0.0f};
    transform().SetPosition(at);
    // The sprite turns by the same angle as the orbit and so keeps its attitude to the radius.
    transform().SetRotation(transform().rotation() + speedAngle * dt);
    const Vec3 out = at - origPosition;
    const Vec2 radial{out.x, out.y};
    // The direction is pointed outward again after the turn, so the radius keeps growing by
    // speedRadius per second. Exactly on the centre there is no outward direction and the old one
    // stays.
    if (radial.SqrLength() > 0.0f) direction = radial.Normalized();
    CheckOutScene();
}

// ---- B17BulletGrowUp ----

void B17BulletGrowUp::Init() {
    grow_.Kill();
    Ref<B17BulletGrowUp> self(*this);
    // The burst hangs on the end of the growth, so stopping this tween also cancels the burst.
    grow_ = engine::DOScale(transform(), 2.0f, timeGrowUp).OnComplete([self] {
        if (B17BulletGrowUp* b = self.Get()) b->SpawnBullet();
    });
    BulletBase::Init();
}

void B17BulletGrowUp::Update() {
    const Vec2 up = transform().up();
    transform().Translate(Vec3{up.x, up.y, 0.0f} * (speed * time().deltaTime()));
    BulletBase::Update();
}

void B17BulletGrowUp::OnDisable() {
    // Recycled before it grew (the screen check too): it never bursts.
    grow_.Kill();
    grow_ = {};
}

void B17BulletGrowUp::SpawnBullet() {
    // A bullet that is no longer in play must not burst.
    if (!gameObject().activeInHierarchy()) return;
    const Vec3 at = transform().position();
    for (int i = 0; i < numberBullet; ++i) {
        auto* arrow = PoolExtensions::Spawn<B17BulletArrow>(bulletPref, at);
        if (arrow == nullptr) continue;
        arrow->SetDirect(BurstAngle(i, numberBullet));
        arrow->SetSpeedAngle(speedAngle);
        arrow->SetSpeedRadius(speedRadius);
        arrow->Init();
    }
    // This runs from the tween's own completion, so its handle is dropped before recycling, where
    // OnDisable would kill it.
    grow_ = {};
    RecycleBullet();
}

// ---- B17BulletDelay ----

void B17BulletDelay::SetProcess(B17ProcessAttack2* value) {
    if (value != nullptr) process = *value;
    else process = {};
}

void B17BulletDelay::Init() {
    BulletBase::Init();
    // The launch speed is saved because the timer below sets speed to 0, and SupperMove needs it
    // for the fall.
    origSpeed = speed;
    tween.Kill();
    tween = BossTimer::After<B17BulletDelay>(*this, timeMove, [](B17BulletDelay& self) {
        self.tween = {};
        self.speed = 0.0f;
    });
}

void B17BulletDelay::Update() {
    // The bullet moves along its own up axis, so turning it to `direction` each frame is what
    // steers it. At speed 0 it hovers but is still checked against the screen.
    FaceAlong(direction);
    const Vec2 up = transform().up();
    transform().Translate(Vec3{up.x, up.y, 0.0f} * (speed * time().deltaTime()));
    CheckOutScene();
}

void B17BulletDelay::SupperMove() {
    // A bullet dropped before its hover timer has run out would otherwise be stopped in mid-fall.
    tween.Kill();
    tween = {};
    direction = {0.0f, -1.0f};
    speed = kDropFactor * origSpeed;
}

void B17BulletDelay::LeaveProcess() {
    B17ProcessAttack2* owner = process.Get();
    // The link is cleared before the phase is told, so a second call, from OnDisable after
    // RecycleBullet, finds no owner and does nothing.
    process = {};
    if (owner != nullptr) owner->RemoveBullet(this);
}

void B17BulletDelay::RecycleBullet() {
    LeaveProcess();
    BulletBase::RecycleBullet();
}

void B17BulletDelay::OnDisable() {
    // Every way back to the pool (the screen check's too) leaves the drop list.
    tween.Kill();
    tween = {};
    LeaveProcess();
}

// ---- B17ProcessAttack ----

Task B17ProcessAttack::Fire() {
    if (!liveAnim.empty()) {
        if (AnimationController* anim = animController.Get()) anim->AddAnimation(kPhaseTrack, liveAnim, true, kLiveDelay);
    }
    const std::vector<Transform*> points = AttackPoints();
    // Without points the turn does not end, as in the base phase.
    if (points.empty()) co_return;
    for (std::size_t i = 0; i < points.size(); ++i) {
        StartTask(FireBulletPoint(Ref<Transform>(*points[i])));
        if (i + 1 < points.size() && timePointDelay > kNoWait) co_await engine::Wait(timePointDelay);
    }
    // The volleys are not awaited; the turn ends one growth time after the last point began. Three
    // points 0.5 s apart with timeGrowUp 2 start at 0, 0.5 and 1.0 s and end the turn at 3.0 s.
    co_await engine::Wait(timeGrowUp);
    EndProcess();
}

void B17ProcessAttack::BeforeInit(BulletBase& shot, const Transform&) {
    auto* grow = dynamic_cast<B17BulletGrowUp*>(&shot);
    if (grow == nullptr) return;
    // Must be set before the bullet's Init, which starts the growth with this time.
    grow->SetTimeGrowUp(timeGrowUp);
    grow->SetNumberBullet(numberBullet);
    grow->SetSpeedAngle(speedAngle);
    grow->SetSpeedRadius(speedRadius);
}

void B17ProcessAttack::OnDestroy() {
    if (BulletBase* last = bullet.Get(); last != nullptr && last->gameObject().activeInHierarchy()) {
        // Stopping the growth first keeps the bullet from bursting into arrows while its phase is
        // being destroyed.
        engine::DOKill(last->transform());
        last->StopAllTasks();
        last->RecycleBullet();
    }
    ColumnPhase::OnDestroy();
}

// ---- B17ProcessAttack2 ----

void B17ProcessAttack2::InitFire() {
    b17BulletDelays.clear();
    curNumberTurn = numberTurn;
    tween.Kill();
    float move = timeMoveCenter;
    // With a start animation the slide to the centre lasts as long as the animation plus kSettle;
    // timeMoveCenter applies only without one.
    if (!startAnim.empty()) move = PlayPhase(startAnim, false) + kSettle;
    Ref<B17ProcessAttack2> self(*this);
    engine::DOMoveX(transform(), 0.0f, move).OnComplete([self] {
        if (B17ProcessAttack2* phase = self.Get()) phase->ProcessAttack::InitFire();
    });
}

Task B17ProcessAttack2::Fire() {
    if (!liveAnim.empty()) {
        if (AnimationController* anim = animController.Get()) anim->AddAnimation(kPhaseTrack, liveAnim, true, kLiveDelay);
    }
    if (AttackPoints().empty()) co_return;
    co_await FirePoints([this](Ref<Transform> point, bool) { return FireBulletPoint(point); });
    // Bullets of the last volley need timeMove to come to rest, so the drop begins after that and
    // a short margin.
    co_await engine::Wait(timeMove + kSettle);
    // The turn is ended inside DropeBullet, once the list is empty, so there is no EndProcess
    // here.
    co_await DropeBullet();
}

void B17ProcessAttack2::BeforeInit(BulletBase& shot, const Transform&) {
    if (auto* hover = dynamic_cast<B17BulletDelay*>(&shot)) {
        // Init starts the hover timer from timeMove, so the value has to be there first.
        hover->SetTimeMove(timeMove);
        hover->SetProcess(this);
    }
}

void B17ProcessAttack2::AfterInit(BulletBase& shot) {
    if (auto* hover = dynamic_cast<B17BulletDelay*>(&shot)) b17BulletDelays.emplace_back(*hover);
}

void B17ProcessAttack2::RemoveBullet(B17BulletDelay* bullet) {
    // Also sweeps out entries whose bullet no longer exists.
    std::erase_if(b17BulletDelays, [bullet](const Ref<B17BulletDelay>& b) { return b.Get() == bullet || !b; });
}

Task B17ProcessAttack2::DropeBullet() {
    // The list is read afresh each round, because bullets that leave the screen remove themselves
    // during the wait. Ten bullets with timeDropBullet 0.2 take about 2 s to drop, and then the
    // turn ends.
    while (!b17BulletDelays.empty()) {
        const auto pick = static_cast<std::size_t>(BattleRandom::Range(0, static_cast<int>(b17BulletDelays.size())));
        B17BulletDelay* hover = b17BulletDelays[pick].Get();
        if (hover != nullptr && hover->gameObject().activeInHierarchy()) {
            b17BulletDelays.erase(b17BulletDelays.begin() + static_cast<std::ptrdiff_t>(pick));
            // The entry is already erased, so the bullet is detached and its later recycling does
            // not come back to this list.
            hover->SetProcess(nullptr);
            hover->SupperMove();
        } else if (hover == nullptr) {
            b17BulletDelays.erase(b17BulletDelays.begin() + static_cast<std::ptrdiff_t>(pick));
        }
        co_await engine::Wait(timeDropBullet);
    }
    EndProcess();
}

void B17ProcessAttack2::StopProcess() {
    // Works on a copy, since recycling a bullet calls RemoveBullet, which erases from the list
    // itself.
    const std::vector<Ref<B17BulletDelay>> left = b17BulletDelays;
    for (const Ref<B17BulletDelay>& entry : left)
        if (B17BulletDelay* hover = entry.Get(); hover != nullptr && hover->gameObject().activeInHierarchy())
            hover->RecycleBullet();
    b17BulletDelays.clear();
    ColumnPhase::StopProcess();
}

// ---- B17ProcessAttack3 ----

void B17ProcessAttack3::InitFire() {
    tween.Kill();
    Ref<B17ProcessAttack3> self(*this);
    engine::DOMoveX(transform(), 0.0f, kCentreTime).OnComplete([self] {
        B17ProcessAttack3* phase = self.Get();
        if (phase == nullptr) return;
        // The sweep state is reset after the slide, so every phase starts with the beam straight
        // down at -90 and at rest. The first direction is drawn at random, 51 values in 100 giving
        // the negated speed.
        phase->canLaserRotate = false;
        phase->curAngle = -90.0f;
        phase->curNumberTurn = phase->numberTurn;
        phase->curSpeed = BattleRandom::Range(0, 100) < 51 ? -phase->speedAngle : phase->speedAngle;
        if (phase->startAnim.empty()) {
            phase->ProcessAttack::InitFire();
            return;
        }
        phase->time = phase->PlayPhase(phase->startAnim, false);
        phase->tween = BossTimer::After<B17ProcessAttack3>(*phase, phase->time + 0.5f, [](B17ProcessAttack3& p) {
            p.ProcessAttack::InitFire();
        });
    });
}

Task B17ProcessAttack3::Fire() {
    InitLaser();
    if (!liveAnim.empty()) PlayPhase(liveAnim, true);
    TurnOnLaser(true);
    co_await engine::Wait(kBeforeSweep);
    // Until now the beams stood still; from here Update moves the first one while this task merely
    // waits out the sweep.
    canLaserRotate = true;
    co_await engine::Wait(kSweepTime);
    TurnOnLaser(false);
    ProcessAttack::EndProcess();
}

void B17ProcessAttack3::Update() {
    if (!canLaserRotate) return;
    // The qualified call is needed because the phase's own `time` field hides the clock of the
    // same name.
    curAngle += curSpeed * engine::Component::time().deltaTime();
    // The sweep is centred on -90: a rangeAngle of 60 gives -150 to -30. At 40 degrees per second
    // the beam reaches a limit after 1.5 s and then needs 3 s to cross to the other.
    const float low = -90.0f - rangeAngle;
    const float high = rangeAngle - 90.0f;
    if (curAngle <= low) {
        // Clamping to the limit and setting the sign outright, not flipping it, keeps an overshoot
        // from reversing the beam again in the next frame.
        curAngle = low;
        curSpeed = std::abs(speedAngle);
    } else if (curAngle >= high) {
        curAngle = high;
        curSpeed = -std::abs(speedAngle);
    }
    if (!lstBulletLaser.empty())
        if (BulletLaser* sweep = lstBulletLaser.front().Get()) sweep->SetDirect(curAngle);
}

// ---- B17ProcessAttack4 ----

void B17ProcessAttack4::InitFire() {
    const Vec3 at = transform().position();
    // Saved before the move, as EndProcess brings the boss back here.
    origPosition = {at.x, at.y};
    tween.Kill();
    Ref<B17ProcessAttack4> self(*this);
    engine::DOMove(transform(), Vec3{0.0f, 0.0f, 0.0f}, kToCentre).OnComplete([self] {
        B17ProcessAttack4* phase = self.Get();
        if (phase == nullptr) return;
        // Set here because StartBaseFire below does not load the counter.
        phase->curNumberTurn = phase->numberTurn;
        if (phase->startAnim.empty()) {
            phase->StartBaseFire();
            return;
        }
        phase->time = phase->PlayPhase(phase->startAnim, false);
        phase->tween = BossTimer::After<B17ProcessAttack4>(*phase, phase->time + kStartPause4, [](B17ProcessAttack4& p) {
            p.ProcessAttack::InitFire();
        });
    });
}

void B17ProcessAttack4::EndProcess() {
    Ref<B17ProcessAttack4> self(*this);
    // The turn is counted after the boss is back, so the next turn or phase does not start during
    // the move.
    engine::DOMove(transform(), Vec3{origPosition.x, origPosition.y, 0.0f}, kBack).OnComplete([self] {
        if (B17ProcessAttack4* phase = self.Get()) phase->ProcessAttack::EndProcess();
    });
}

void B17ProcessAttack4::BeforeInit(BulletBase& shot, const Transform&) {
    if (auto* arrow = dynamic_cast<B17BulletArrow*>(&shot)) {
        // The template's orbit values are replaced for each shot, so one arrow template can serve
        // phases with different spirals.
        arrow->SetSpeedAngle(speedAngle);
        arrow->SetSpeedRadius(speedRadius);
    }
}

}  // namespace game
