/*
 * Drives a boss whose ring is either spinning or being turned, with both states kept by the
 * animation controller. The controller catches three animation names and turns the ring instead of
 * playing a clip. The programme counts the phases handed back through NextProcess and, when the
 * count reaches the number of entries, runs the super attack as a task that ends in NextProcess
 * again. During it several phases fire at once and report through a shared counter. The beam phase
 * runs on timers, not on its fire task, and holds the patrol while the beams are on.
 */
#include "game/enemies/bosses/b15to18/Boss15.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenShortcuts.h"
#include "game/enemies/BattleRandom.h"
#include "game/enemies/bosses/BossTimer.h"
#include "game/enemies/bullets/BulletLaser.h"

#include <cmath>
#include <array>

namespace game {

using engine::Task;

// ---- B15AnimationController ----

void B15AnimationController::Init() {
    turn_.Kill();
    if (RotateBase* part = autoRotate.Get()) part->turnOn = false;
    AnimationController::Init();
}

float B15AnimationController::SetIdel() {
    // The turn is stopped before the spin is switched on; otherwise both would write the ring's
    // rotation.
    turn_.Kill();
    if (RotateBase* part = autoRotate.Get()) part->turnOn = true;
    return AnimationController::SetIdel();
}

float B15AnimationController::PartAngle(const std::string& key) {
    if (key == "Part1_Start") return 0.0f;
    if (key == "Part2_Start") return 243.0f;
    if (key == "Part3_Start") return 121.0f;
    // Negative works as "no such name" because the real angles are all zero or more.
    return -1.0f;
}

// For a numbered name no clip is played and the reported length is 1.5 s, longer than the 1 s
// turn. A phase that starts with such a name therefore waits 1.5 + 1 = 2.5 s before firing, with
// the ring already at rest.
float B15AnimationController::SetAnimation(int tracking, const std::string& animationKey, bool loop) {
    const float angle = PartAngle(animationKey);
    if (angle < 0.0f) return AnimationController::SetAnimation(tracking, animationKey, loop);
    GetEulerAngles(angle, kTurnTime);
    return kTurnLength;
}

void B15AnimationController::AddAnimation(int trackIndex, const std::string& animationName, bool loop, float delay) {
    AnimationController::AddAnimation(trackIndex, animationName, loop, delay);
}

void B15AnimationController::GetEulerAngles(float angle, float) {
    RotateBase* part = autoRotate.Get();
    if (part == nullptr) return;
    part->turnOn = false;
    // The part's angle as read back: within [0, 360).
    float e = std::fmod(part->transform().localRotation(), 360.0f);
    if (e < 0.0f) e += 360.0f;
    // Shifts the target by whole turns to the near side of the current angle, which leaves the
    // final heading unchanged. For "Part2_Start" with the ring at -100, e is 260 and angle goes
    // from 243 to 603; adding 270 gives 873, the same heading as 153 degrees.
    if (e > 0.0f) {
        while (angle < e) angle += 360.0f;
    } else {
        while (angle > e) angle -= 360.0f;
    }
    turn_.Kill();
    turn_ = engine::DOLocalRotate(part->transform(), angle + 270.0f, kTurnTime, engine::RotateMode::Shortest);
}

// ---- B15AttackProcess ----

void B15AttackProcess::OnEnable() {
    // Ends tasks and moves left over from an earlier use of the boss, such as the super attack's
    // slide to the centre.
    StopAllTasks();
    engine::DOKill(transform());
}

void B15AttackProcess::OnDisable() {
    super_.Stop();
    BossAttackBase::OnDisable();
}

void B15AttackProcess::Init(BossBase* boss) {
    // The count and a running super attack are cleared before the base starts over, so the
    // programme begins with a full round.
    timeProcess = 0;
    super_.Stop();
    BossAttackBase::Init(boss);
}

void B15AttackProcess::NextProcess() {
    // After entries 0 and 2 the idle animation is skipped, since SetIdel would set the ring
    // spinning again.
    if (indexProcess != 0 && indexProcess != 2) {
        if (AnimationController* a = anim.Get()) a->SetIdel();
    }
    if (BossBase* boss = bossBase.Get()) boss->SetDefaulMove();
    tween.Kill();
    // Counts hand-backs, the super attack's own included. With five entries the first super attack
    // follows the fifth phase; its closing NextProcess then counts as 1, so the following one
    // comes after four more phases.
    ++timeProcess;
    if (timeProcess >= static_cast<int>(processAttacks.size())) {
        timeProcess = 0;
        super_ = StartTask(StartSupperAttackProcess());
        return;
    }
    tween = BossTimer::After<B15AttackProcess>(*this, timeNextProcess, [](B15AttackProcess& self) {
        // The finished timer's handle is dropped before runProcess, so nothing the new phase does
        // acts on the old one.
        self.tween = {};
        self.indexProcess = self.GetNextIndex(self.indexProcess);
        self.runProcess(self.indexProcess);
    });
}

Task B15AttackProcess::StartSupperAttackProcess() {
    const bool partOne = BattleRandom::Range(0, 2) == 0;
    // The loop clip and the entry are chosen as a pair: part1All goes with entry 0, part2All with
    // entry 2.
    const std::string& loop = partOne ? part1All : part2All;
    const std::size_t entry = partOne ? 0 : 2;
    if (BossBase* boss = bossBase.Get()) boss->SetMove(false);
    if (entry < processAttacks.size()) process = processAttacks[entry];
    float length = 0.0f;
    if (AnimationController* a = anim.Get()) {
        // The start animation is requested first and the loop replaces it on the same track. When
        // the start is a numbered name it turns the ring and uses no track, so both take effect.
        if (const ProcessAttack* phase = process.Get()) a->SetAnimation(ProcessAttack::kPhaseTrack, phase->StartAnim(), false);
        length = a->SetAnimation(ProcessAttack::kPhaseTrack, loop, true);
    }
    engine::DOMoveX(transform(), 0.0f, kCentreTime);
    // Waits five lengths of the loop: 0.8 s gives 4 s. The slide to the centre takes 2 s and is
    // not awaited, so a loop under 0.4 s starts the fire before it ends. Without a controller the
    // length is 0.
    co_await engine::Wait(kHoldLengths * length);
    co_await AttackProcesses(1, 2, 4);
    NextProcess();
}

Task B15AttackProcess::AttackProcesses(int, int index2, int) {
    const int started = StartTogether(index2);
    // Compares with the number actually started, so an absent entry does not hold up the attack.
    // If none started, the wait ends at once.
    co_await engine::WaitUntil([this, started] { return superReports_ >= started; });
}

int B15AttackProcess::StartTogether(int index2) {
    // Reset before the loop, because a phase may report while the others are still being started.
    superReports_ = 0;
    int started = 0;
    const std::array<int, 3> entries{1, index2, 4};
    for (int entry : entries) {
        if (entry < 0 || entry >= static_cast<int>(processAttacks.size())) continue;
        ProcessAttack* phase = processAttacks[static_cast<std::size_t>(entry)].Get();
        if (phase == nullptr) continue;
        ++started;
        engine::Ref<B15AttackProcess> self(*this);
        // Passing a callback keeps the phases from calling EndProcess, which would advance the
        // programme once for each of them.
        phase->StartFireWithOutAnim([self] {
            if (B15AttackProcess* programme = self.Get()) ++programme->superReports_;
        });
    }
    return started;
}

// ---- B15ProcessAttack2 ----

void B15ProcessAttack2::Awake() {
    ProcessAttack::Awake();
    if (!bossmove) bossmove = GetComponent<BossMoveBase>();
}

void B15ProcessAttack2::OnDisable() {
    // The base kills its own tween but knows nothing of this timer, which would otherwise go on
    // after the phase is disabled.
    onlyTween_.Kill();
    ProcessAttack::OnDisable();
}

void B15ProcessAttack2::TurnBeams(bool on) {
    for (BulletLaser* beam : {bulletLaserC.Get(), bulletLaserL.Get(), bulletLaserR.Get()}) {
        if (beam == nullptr) continue;
        if (on) beam->Init({0.0f, 0.0f}, 5.0f, 1.0f);
        beam->TurnOnlaser(on);
    }
}

bool B15ProcessAttack2::BeamsOn() const {
    for (const BulletLaser* beam : {bulletLaserC.Get(), bulletLaserL.Get(), bulletLaserR.Get()})
        if (beam != nullptr && beam->TurnOn) return true;
    return false;
}

void B15ProcessAttack2::Beams(engine::Tween& timer, std::function<void(B15ProcessAttack2&)> done) {
    TurnBeams(true);
    if (BossMoveBase* move = bossmove.Get()) move->curCanMove = false;
    // A repeated call restarts the full second; the old timer would switch the new beams off
    // early.
    timer.Kill();
    timer = BossTimer::After<B15ProcessAttack2>(*this, kBeamTime, [done = std::move(done)](B15ProcessAttack2& self) {
        self.TurnBeams(false);
        // The patrol is released before `done`, since `done` may start another phase that sets the
        // patrol for itself.
        if (BossMoveBase* move = self.bossmove.Get()) move->curCanMove = true;
        done(self);
    });
}

Task B15ProcessAttack2::Fire() {
    if (!liveAnim.empty()) PlayPhase(liveAnim, true);
    // The task ends at once while the beams are still on. The turn is over when the timer calls
    // EndProcess, not when this task finishes.
    Beams(tween, [](B15ProcessAttack2& self) { self.EndProcess(); });
    co_return;
}

Task B15ProcessAttack2::FireOnly(std::function<void()> onCompleted) {
    // Uses a timer of its own, so a fire-only turn leaves the phase's pending step in `tween`
    // alone.
    Beams(onlyTween_, [onCompleted = std::move(onCompleted)](B15ProcessAttack2& self) {
        if (onCompleted) onCompleted();
        else self.EndProcess();
    });
    co_return;
}

}  // namespace game
