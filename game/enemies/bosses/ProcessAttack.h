#pragma once
// One attack phase of a boss: a fire pattern with a start, a live and an end animation (track 1)
// and a number of turns. A phase plays its start animation (then waits its length + 1 s), fires
// its turns `firerate` apart, plays its end animation and hands back to the programme with
// NextProcess. The phase timers run on real time, the volleys on game time.
//
// Variants: ProcessAttackLaser (the boss's own beams on for 3 s of game time per turn),
// E8ProcessAttack (a spray of colBullet bullets in random directions), E11ProcessAttack (a
// lattice of 12 bullets in five rows `spacing` apart, falling as one shape).
#include "engine/core/FieldList.h"
#include "engine/core/Ref.h"
#include "engine/task/Task.h"
#include "engine/task/TaskHandle.h"
#include "engine/tween/Tween.h"
#include "game/enemies/bullets/BulletLaser.h"
#include "game/enemies/fire/EnemyAttackBase.h"

#include <functional>
#include <string>
#include <vector>

namespace game {

class AnimationController;
class BossAttackBase;
class BulletLaser;

class ProcessAttack : public EnemyAttackBase {
public:
    static constexpr int kPhaseTrack = 1;
    static constexpr float kLiveDelay = 1.0f;
    static constexpr float kStartPause = 1.0f;

    // Template fields: EnemyAttackBase's and {"startAnim": "", "liveAnim": "attack", "endAnim": "",
    // "nameProcess": "spray", "canMove": true, "numberTurn": 1}.
    ZX_COMPONENT_FIELDS(EnemyAttackBase, startAnim, liveAnim, endAnim, nameProcess, canMove, numberTurn)

    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

    void InitFire() override;
    virtual void EndProcess();
    // One turn without the live animation, then onCompleted in place of EndProcess.
    virtual void StartFireWithOutAnim(std::function<void()> onCompleted);
    void KillTween();
    bool GetCanMove() const { return canMove; }
    const std::string& StartAnim() const { return startAnim; }
    const std::string& LiveAnim() const { return liveAnim; }
    const std::string& EndAnim() const { return endAnim; }
    void SetAnim(AnimationController* value);
    void SetBossAtk(BossAttackBase* value);
    int CurNumberTurn() const { return curNumberTurn; }

    std::string startAnim;
    std::string liveAnim;
    std::string endAnim;
    std::string nameProcess;
    bool canMove = true;
    int numberTurn = 1;

protected:
    engine::Task Fire() override;
    virtual engine::Task FireOnly(std::function<void()> onCompleted);
    // Fires every point in list order (waiting timePointDelay between them, and for the last
    // point's volley); the volley of each point comes from `volley`.
    engine::Task FirePoints(std::function<engine::Task(engine::Ref<engine::Transform>, bool last)> volley);
    // The base fire start, with the phase's loop kept for KillTween.
    void StartBaseFire();
    float PlayPhase(const std::string& name, bool loop);
    void CallNextProcess();
    // The last turn is over: NextProcess at once, or after the end animation when there is one.
    void FinishPhase();
    // colBullet columns of the base column from a first angle, `step` added after each column,
    // timeColDelay apart; done when the last column is.
    engine::Task FireFan(engine::Ref<engine::Transform> point, float angle, float step);

    engine::Ref<BossAttackBase> bossAttackBase;
    engine::Ref<AnimationController> animController;
    int curNumberTurn = 0;
    engine::Tween tween;
    float time = 0.0f;
    engine::TaskHandle extraLoop_;  // a turn started outside the fire loop
};

class ProcessAttackLaser : public ProcessAttack {
public:
    static constexpr float kLaserTime = 3.0f;

    // Template fields: ProcessAttack's and {"lstBulletLaser": ["Laser", "Laser2"]}.
    ZX_COMPONENT_FIELDS(ProcessAttack, lstBulletLaser)

    void InitLaser();
    void TurnOnLaser(bool OnLaser);

    std::vector<engine::Ref<BulletLaser>> lstBulletLaser;

protected:
    engine::Task Fire() override;
    engine::Task FireOnly(std::function<void()> onCompleted) override;
};

class E8ProcessAttack : public ProcessAttack {
protected:
    engine::Task FireBulletPoint(engine::Ref<engine::Transform> parSys) override;
};

class E11ProcessAttack : public ProcessAttack {
public:
    // The x offsets of the lattice rows, in multiples of spacing.
    static const std::vector<std::vector<float>>& Rows();

    // Template fields: ProcessAttack's and {"spacing": 1}.
    ZX_COMPONENT_FIELDS(ProcessAttack, spacing)

    float spacing = 1.0f;

protected:
    engine::Task FireBulletPoint(engine::Ref<engine::Transform> parSys) override;
};

}  // namespace game
