#pragma once
// Boss 14, the Storm Harrier: two claws, each a target of its own with a small HP bar (a tenth of
// the boss's HP each; hits on a claw never reach the body). While a claw lives the boss runs its
// ordinary phases (the lunge among them); once both are down it flies above the screen and sends
// out minions that loop along enemy paths, and when the last of them dies it grows its claws back
// and returns. The skin follows the claws: fullAlll, lostRight, lostLeft, lostboth.
#include "engine/core/FieldList.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/task/Task.h"
#include "game/enemies/bodies/EnemyBase.h"
#include "game/enemies/bodies/EnemyNormal.h"
#include "game/enemies/bosses/BossBase.h"
#include "game/enemies/bosses/ProcessAttack.h"

#include <string>
#include <vector>

namespace game {

class B14Claws;
class B14EnemySp;
class B14ProcessAttack2;
class HpBarInGame;

class Boss14 : public BossBase {
public:
    static constexpr float kClawShare = 0.1f;

    // Template fields: BossBase's and {"rightClaws": "ClawR", "leftClaws": "ClawL", "fullAlll": "full",
    // "lostRight": "lostRight", "lostLeft": "lostLeft", "lostboth": "lostBoth"}.
    ZX_COMPONENT_FIELDS(BossBase, rightClaws, leftClaws, fullAlll, lostRight, lostLeft, lostboth)

    void InitializeScaleHp(float hpscale) override;
    void EnemyDie(bool haveEffect) override;
    // A claw died: the skin shows which are left.
    void ClawsDie(EnumDefine::IDDirect direction);
    // Neither claw lives.
    bool CanProcessSpawn() const;
    // Both claws grown back, live and full.
    void SetUpFullClaw();
    // A check for lost objects (not called in battle): logs every object beyond 1000 in x, 500 in
    // y or 1000 in z, or "No Far objects" when there is none. Returns how many it found.
    int FindFarObjects() const;
    static bool IsFar(engine::Vec3 position);

    engine::Ref<B14Claws> rightClaws;
    engine::Ref<B14Claws> leftClaws;
    std::string fullAlll;
    std::string lostRight;
    std::string lostLeft;
    std::string lostboth;
};

class B14Claws : public EnemyBase {
public:
    // Template fields: EnemyBase's and {"bossBase": "..", "hpBarInGame": "HpBar"}.
    ZX_COMPONENT_FIELDS(EnemyBase, bossBase, hpBarInGame)

    void InitializeScaleHp(float scaleHp) override;
    void TakeDamage(float damage, EnumDefine::TypeGetDamage typeGetDamage) override;
    void EnemyDie(bool effect) override;

    engine::Ref<Boss14> bossBase;
    engine::Ref<HpBarInGame> hpBarInGame;

protected:
    void OnCreate() override;
};

class B14AttackProcess : public BossAttackBase {
public:
    int GetNextIndex(int IndexProcess) override;
};

// The lunge: the boss dives toward the ship by its height above the bottom edge in timeAttack
// seconds and comes back in twice that.
class B14ProcessAttack1 : public ProcessAttack {
public:
    // Template fields: ProcessAttack's and {"timeAttack": 1, "animMoveBack": "back"}.
    ZX_COMPONENT_FIELDS(ProcessAttack, timeAttack, animMoveBack)

    void InitFire() override;
    void EndProcess() override { ProcessAttack::EndProcess(); }
    // Where a lunge from `from` ends for a ship at `ship` and a view of half height halfY.
    static engine::Vec3 LungeEnd(engine::Vec3 from, engine::Vec3 ship, float halfY);

    float timeAttack = 1.0f;
    std::string animMoveBack;
    engine::Vec2 maxCam{};
    engine::Ref<Boss14> bossbase;
    engine::Vec3 orgPosition{};

protected:
    engine::Task Fire() override;
};

// The minion phase: the boss waits above the screen while numberEnemy minions per turn loop
// along enemy paths; each turn ends at the death of its last minion.
class B14ProcessAttack2 : public ProcessAttack {
public:
    static constexpr float kRiseTime = 1.0f;
    static constexpr float kReturnTime = 2.0f;

    // Template fields: ProcessAttack's and {"prefEnemy": "Prefabs/Bosses/Parts/Boss14Minion",
    // "arrPathIndex": [3, 6, 9], "numberEnemy": 5, "minionSpeed": 4}.
    ZX_COMPONENT_FIELDS(ProcessAttack, prefEnemy, arrPathIndex, numberEnemy, minionSpeed)

    void InitFire() override;
    void EndProcess() override;
    void EnemyDeath(engine::Vec3 position);
    // Every minion of the phase ends quietly (no death event, no drop).
    void KillAllEnemy();
    // The boss is gone: its minions leave with it, and the phase hears nothing more of them.
    void ReleaseMinions();
    int NumberEnemyDie() const { return numberEnemyDie; }

    std::string prefEnemy;
    std::vector<int> arrPathIndex;
    int numberEnemy = 5;
    float minionSpeed = 4.0f;
    std::vector<engine::Ref<B14EnemySp>> lstEnemy;
    engine::Vec2 maxCamera{};
    int numberEnemyDie = 0;
    engine::Ref<Boss14> bossbase;
    engine::Vec3 orgPosition{};

protected:
    engine::Task Fire() override;

private:
    void SpawnMinion();
};

// One minion of boss 14: its death drops as an ordinary enemy's but is no kill of the wave.
class B14EnemySp : public EnemyNormal {
public:
    void EnemyDie(bool effect) override;
    // The quiet end: no death event, no drop.
    void EnemyDieII(bool effect);

    engine::Ref<B14ProcessAttack2> Process;

private:
    void Finish(bool effect);
};

}  // namespace game
