#pragma once
// Every hostile body of a battle (formation enemies, rocks, gift boxes, bosses, boss parts): its
// stats row, current and total HP, whether it is live, its mover and its trigger collider, with
// the damage rules and the death sequence. Bodies come from the pools and are set up again by
// their spawner (InitializeScaleHp) on every reuse; a body dies once per life.
//
//     enemy.InitializeScaleHp(cell.HP * scale);            // live, with that HP
//     collider.TakeDamage(12, TypeGetDamage::Normal);      // forwarded while live
#include "engine/core/Component.h"
#include "engine/core/FieldList.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "game/data/levels/EnemyData.h"
#include "game/data/core/EnumDefine.h"

#include <string>

namespace engine {
class Transform;
}

namespace game {

class EnemyMoveBase;
class EnemyCollider2D;

class EnemyBase : public engine::Component {
public:
    // Template fields: {"ID": 3, "psDie": "Prefabs/Effects/EnemyExplode"}.
    ZX_COMPONENT_FIELDS(engine::Component, ID, psDie)

    void Awake() override { OnCreate(); }

    // InitializeScaleHp with the current total HP.
    void Initialize() { InitializeScaleHp(totalHP); }
    virtual void InitializeScaleHp(float scaleHp);
    virtual void TakeDamage(float damage, EnumDefine::TypeGetDamage typeGetDamage);
    virtual void SpawnDieEffect();
    virtual void EnemyDie(bool effect);
    // Bosses bring themselves alive and start their programme here; other bodies do nothing.
    virtual void StartAttack() {}
    // The point homing weapons aim at: the collider's transform (the body's own without one).
    virtual engine::Transform* GetTransformColider();

    // How far below the top of the view a boss stops when it enters (bosses read their patrol's).
    virtual float UnDerMaxScene() const { return 2.5f; }

    const EnemyData& GetEnemyData() const { return enemyData; }
    EnemyMoveBase* eMove() const;
    EnemyCollider2D* enemyCol2D() const;
    // Switches the contact damage on or off.
    virtual void SetBodyDamage(bool on);

    int ID = 0;
    std::string psDie;
    engine::Tween MySequence;
    EnemyData enemyData;
    float curHP = 1.0f;
    float totalHP = 1.0f;
    bool IsLive = false;

protected:
    // Runs once when the object is created: stats row and links.
    virtual void OnCreate();
    // The stats row of this body kind.
    virtual const EnemyData* StatsRow() const;
    // The death effect at a position, and the camera shake of a boss or mini boss.
    void SpawnDieEffectAt(engine::Vec3 position);
    // The body's death as counted by its wave, with the position read before it was recycled.
    void FinishDeath(bool effect, engine::Vec3 deathPosition);

    engine::Ref<EnemyMoveBase> eMove_;
    engine::Ref<EnemyCollider2D> enemyCol2D_;
};

}  // namespace game
