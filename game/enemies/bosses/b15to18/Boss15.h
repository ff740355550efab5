#pragma once
// Boss 15: a part that spins while the boss idles and turns to a fixed angle for the phases that
// start with "Part1_Start", "Part2_Start" or "Part3_Start"; a programme that runs a super attack
// once every phase has had its turn (the part turned, the boss in the centre, entries 1, 2 and 4
// firing together); and a phase of three beams on for 1 s of real time.
//
//     controller.SetAnimation(1, "Part2_Start", false);   // 1.5: the part turns to 153 degrees in 1 s
#include "engine/core/Component.h"
#include "engine/core/FieldList.h"
#include "engine/core/Ref.h"
#include "engine/task/Task.h"
#include "engine/tween/Tween.h"
#include "game/enemies/bosses/AnimationController.h"
#include "game/enemies/bosses/BossBase.h"
#include "game/enemies/bosses/ProcessAttack.h"
#include "game/enemies/bodies/Decor.h"

#include <functional>
#include <string>

namespace game {

class BulletLaser;

class B15AnimationController : public AnimationController {
public:
    static constexpr float kTurnLength = 1.5f;
    static constexpr float kTurnTime = 1.0f;

    // Template fields: AnimationController's and {"autoRotate": "Ring"}.
    ZX_COMPONENT_FIELDS(AnimationController, autoRotate)

    void Init() override;
    float SetIdel() override;
    float SetAnimation(int tracking, const std::string& animationKey, bool loop) override;
    void AddAnimation(int trackIndex, const std::string& animationName, bool loop, float delay) override;
    // Stops the spin and turns the part, the short way, to angle + 270 in 1 s (time unused).
    void GetEulerAngles(float angle, float time);
    // The angle a numbered start animation turns the part to, or -1 for any other name.
    static float PartAngle(const std::string& key);

    engine::Ref<RotateBase> autoRotate;

private:
    engine::Tween turn_;
};

class B15AttackProcess : public BossAttackBase {
public:
    static constexpr float kCentreTime = 2.0f;
    static constexpr float kHoldLengths = 5.0f;

    // Template fields: BossAttackBase's and {"part1All": "super1", "part2All": "super2"}.
    ZX_COMPONENT_FIELDS(BossAttackBase, part1All, part2All)

    void OnEnable() override;
    void OnDisable() override;
    void Init(BossBase* bossBase) override;
    void NextProcess() override;
    engine::Task StartSupperAttackProcess();
    // Fires entries 1, index2 and 4 together (fire only) and ends when all three reported.
    engine::Task AttackProcesses(int index1, int index2, int index3);
    int TimeProcess() const { return timeProcess; }
    bool InSuperAttack() const { return super_.IsRunning(); }

    std::string part1All;
    std::string part2All;

private:
    // Starts the fire-only turns of entries 1, index2 and 4; how many started.
    int StartTogether(int index2);

    int timeProcess = 0;
    int superReports_ = 0;
    engine::TaskHandle super_;
};

class B15ProcessAttack2 : public ProcessAttack {
public:
    static constexpr float kBeamTime = 1.0f;

    // Template fields: ProcessAttack's and {"bulletLaserC": "Beams/C", "bulletLaserL": "Beams/L",
    // "bulletLaserR": "Beams/R", "bossmove": ""} (the patrol defaults to the boss's own).
    ZX_COMPONENT_FIELDS(ProcessAttack, bulletLaserC, bulletLaserL, bulletLaserR, bossmove)

    void Awake() override;
    void OnDisable() override;
    bool BeamsOn() const;

    engine::Ref<BulletLaser> bulletLaserC;
    engine::Ref<BulletLaser> bulletLaserL;
    engine::Ref<BulletLaser> bulletLaserR;
    engine::Ref<BossMoveBase> bossmove;

protected:
    engine::Task Fire() override;
    engine::Task FireOnly(std::function<void()> onCompleted) override;

private:
    // The three beams on, the patrol held, and after 1 s of real time the beams off, the patrol
    // free again and then `done`.
    void Beams(engine::Tween& timer, std::function<void(B15ProcessAttack2&)> done);
    void TurnBeams(bool on);

    engine::Tween onlyTween_;
};

// Marks the beams of boss 15 (it has no behaviour of its own).
class B15BulletLaser : public engine::Component {};

}  // namespace game
