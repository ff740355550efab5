#pragma once
// A boss: an enemy body with the boss bar, a red hit flash, a timed entrance (the wave manager
// moves it in for 5 s, then StartAttack greets and brings it alive), a pickup roll every 5 s, the
// quest credit of its kill and a looping programme of attack phases. Its object carries a
// BossBase (or subclass), a BossAttackBase, a BossMoveBase and an AnimationController.
//
//     boss.InitializeScaleHp(hp); boss.IsLive = false; boss.SetBodyDamage(false);   // spawned
//     ... 5 s move ...; boss.StartAttack();                                          // entrance done
#include "engine/core/FieldList.h"
#include "engine/core/Ref.h"
#include "engine/task/Task.h"
#include "engine/tween/Tween.h"
#include "game/data/core/EnumDefine.h"
#include "game/enemies/bodies/EnemyBase.h"
#include "game/enemies/bosses/AnimationController.h"
#include "game/enemies/bosses/ProcessAttack.h"

#include <vector>

namespace game {

class BossAttackBase;
class BossMoveBase;
class IBossHpBar;

enum class StyleAttack { ORDER = 0, RANDOM = 1 };
ZX_ENUM_NAMES(StyleAttack, {"ORDER", StyleAttack::ORDER}, {"RANDOM", StyleAttack::RANDOM})

class BossBase : public EnemyBase {
public:
    static constexpr float kFirstDropWait = 1.0f;
    static constexpr float kDropWait = 5.0f;

    void InitializeScaleHp(float hpscale) override;
    void TakeDamage(float damage, EnumDefine::TypeGetDamage typeGetDamage) override;
    void EnemyDie(bool haveEffect) override;
    void StartAttack() override;
    float UnDerMaxScene() const override;
    void SetBodyDamage(bool v) override;

    void StartDropItem();
    void SetMove(bool canMove);
    void SetDefaulMove();
    BossMoveBase* BMove() const { return bMove.Get(); }
    BossAttackBase* BAttack() const { return bAttack.Get(); }
    AnimationController* AnimCtrl() const { return animCtrl.Get(); }

    // The quest types a boss kill credits: the one of its enemy row, then the mode's extra.
    static std::vector<EnumDefine::QuestType> QuestCredit(int id, EnumDefine::IDGameMode mode);

    float perHealth = 1.0f;
    engine::Tween helloTween;

protected:
    void OnCreate() override;
    // The bar shows the HP fraction before this hit (it trails the HP by one hit).
    void RecordHit();
    IBossHpBar* HpBar() const;

    engine::Ref<BossAttackBase> bAttack;
    engine::Ref<AnimationController> animCtrl;
    engine::Ref<BossMoveBase> bMove;

private:
    void EventAchievement();
    engine::Task IDropItemForBoss();
};

class BossAttackBase : public engine::Component {
public:
    // Template fields: {"processAttacks": ["[0]", "Laser"], "styleAttack": "ORDER",
    // "timeNextProcess": 1} (ProcessAttack components; "[n]" is the n-th on the boss's own object).
    ZX_COMPONENT_FIELDS(engine::Component, processAttacks, styleAttack, timeNextProcess)

    void Awake() override;
    void OnDisable() override { KillTween(); }

    virtual void Init(BossBase* bossBase);
    virtual void NextProcess();
    virtual int GetNextIndex(int IndexProcess);
    void runProcess(int IndexProcess);
    ProcessAttack* GetProcess() const { return process.Get(); }
    void KillTween();
    BossBase* Bossbase() const { return bossBase.Get(); }
    AnimationController* Anim() const { return anim.Get(); }
    int IndexProcess() const { return indexProcess; }

    std::vector<engine::Ref<ProcessAttack>> processAttacks;
    StyleAttack styleAttack = StyleAttack::ORDER;
    float timeNextProcess = 1.0f;

protected:
    engine::Ref<AnimationController> anim;
    engine::Ref<BossBase> bossBase;
    int indexProcess = 0;
    engine::Ref<ProcessAttack> process;
    engine::Tween tween;
};

class BossMoveBase : public engine::Component {
public:
    // Template fields: {"unDerMaxScene": 2, "speed": 2, "rangeMove": 2, "canMove": true}.
    ZX_COMPONENT_FIELDS(engine::Component, unDerMaxScene, speed, rangeMove, canMove)
    void OnLoaded() override { curSpeed = speed; }

    void Update() override;
    // Patrol speed restored, and the patrol as the boss's own setting.
    void Init() {
        curSpeed = speed;
        curCanMove = canMove;
    }
    void SetCanMove(bool value) { curCanMove = value; }
    void SetDefaul() { curCanMove = canMove; }
    float UnDerMaxScene() const { return unDerMaxScene; }

    float unDerMaxScene = 2.0f;
    float speed = 2.0f;
    float rangeMove = 2.0f;
    bool canMove = true;
    float curSpeed = 2.0f;
    bool curCanMove = false;
};

}  // namespace game
