#pragma once
// Boss 16: four variations of the column fire. B16ProcessAttack holds the boss still while it
// fires; B16ProcessAttack2 opens a weak point for the phase and draws its bullets large;
// B16ProcessAttack3 fires full rows from its third point and a third of the rows at triple speed
// from the others; B16ProcessAttack4 holds still and fires weaving bullets (B16BulletSin), the
// weave's width and starting side set by the fire point.
#include "engine/core/FieldList.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/task/Task.h"
#include "engine/tween/Tween.h"
#include "game/enemies/bosses/b15to18/ColumnPhase.h"
#include "game/enemies/bullets/BulletBase.h"

namespace game {

class BossMoveBase;
class EnemyCollider2D;

// Falls straight down at its speed while it weaves about its spawn x: x = x0 + sin(curAngle) *
// rangeMoveX, curAngle growing by speedAngle degrees per second.
class B16BulletSin : public BulletBase {
public:
    // Template fields: BulletBase's and {"rangeMoveX": 1, "speedAngle": 180, "curAngle": 0}.
    ZX_COMPONENT_FIELDS(BulletBase, rangeMoveX, speedAngle, curAngle)

    using BulletBase::Init;
    void Init() override;
    void Active() override {}
    void Update() override;

    void SetRangeMoveX(float value) { rangeMoveX = value; }
    void SetSpeedAngle(float value) { speedAngle = value; }
    void SetCurAngle(float value) { curAngle = value; }
    engine::Vec2 OrgProsition() const { return orgProsition; }

    float rangeMoveX = 1.0f;
    float speedAngle = 180.0f;
    float curAngle = 0.0f;

private:
    engine::Vec2 orgProsition{};
};

// The boss holds its patrol while each turn fires.
class B16ProcessAttack : public ColumnPhase {
public:
    // Template fields: ProcessAttack's and {"bMove": ""} (the boss's own patrol by default).
    ZX_COMPONENT_FIELDS(ProcessAttack, bMove)

    void Awake() override;
    void EndProcess() override;

    engine::Ref<BossMoveBase> bMove;

protected:
    engine::Task Fire() override;
};

// A weak point open from the end of the start animation to the end animation of the last turn;
// bullets drawn at scaleBullet.
class B16ProcessAttack2 : public ColumnPhase {
public:
    // Template fields: ProcessAttack's and {"enemyCollider": "WeakPoint", "scaleBullet": 2}.
    ZX_COMPONENT_FIELDS(ProcessAttack, enemyCollider, scaleBullet)

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void InitFire() override;
    void EndProcess() override;
    bool WeakPointOpen() const;

    engine::Ref<EnemyCollider2D> enemyCollider;
    float scaleBullet = 2.0f;

protected:
    void BeforeInit(BulletBase& shot, const engine::Transform& point) override;

private:
    void SetWeakPoint(bool open);
    bool templateOpen_ = false;
    engine::Tween opening_;
};

// Entry 2 of attackPoints fires rowBullet rows at bulletSpeed; the others rowBullet / 3 rows at
// three times that speed.
class B16ProcessAttack3 : public ColumnPhase {
protected:
    int RowsAt(const engine::Transform& point) const override;
    float SpeedAt(const engine::Transform& point) const override;
};

// Holds still like B16ProcessAttack, and weaves.
class B16ProcessAttack4 : public B16ProcessAttack {
public:
    // Template fields: B16ProcessAttack's and {"rangeMoveX": 1, "speedAngle": 180}.
    ZX_COMPONENT_FIELDS(B16ProcessAttack, rangeMoveX, speedAngle)

    // The weave of a fire point's bullets: {width factor, starting phase in degrees}.
    struct Weave {
        float width;
        float phase;
    };
    static Weave WeaveOf(int pointIndex);

    float rangeMoveX = 1.0f;
    float speedAngle = 180.0f;

protected:
    void BeforeInit(BulletBase& shot, const engine::Transform& point) override;
};

}  // namespace game
