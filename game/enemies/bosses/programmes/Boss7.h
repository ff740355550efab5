#pragma once
// Boss 7: a body of two halves, each with its own collider and skeleton, sharing one HP. A hit
// flashes the half it struck; homing weapons pick the first half 51 times in 100. Its phases
// fire walls of parallel columns set across the line to the ship (B7ProcessAttack1) and columns
// from random spots around a fire point (B7ProcessAttack2).
#include "engine/core/FieldList.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/task/Task.h"
#include "game/data/core/EnumDefine.h"
#include "game/enemies/bodies/EnemyCollider2D.h"
#include "game/enemies/bosses/BossBase.h"
#include "game/enemies/bosses/ProcessAttack.h"

namespace game {

class Boss7 : public BossBase {
public:
    // Template fields: BossBase's and {"enemyCol2D2": "Left/Collider"} (the first half's collider
    // is the first EnemyCollider2D of the boss).
    ZX_COMPONENT_FIELDS(BossBase, enemyCol2D2)

    void InitializeScaleHp(float hpscale) override;
    engine::Transform* GetTransformColider() override;
    void SetBodyDamage(bool v) override;
    void TakeDamage(float damage, EnumDefine::TypeGetDamage type, EnumDefine::IDDirect direct);
    using BossBase::TakeDamage;

    engine::Ref<EnemyCollider2D> enemyCol2D2;
};

// The collider of one half of boss 7: hits go to the boss with the half they struck.
class B7EnemyCollider2D : public EnemyCollider2D {
public:
    // Template fields: {"iDDirect": 3} (Right 3: the first half; any other: the second).
    ZX_COMPONENT_FIELDS(EnemyCollider2D, iDDirect)

    void TakeDamage(float damage, EnumDefine::TypeGetDamage typeGetDamage) override;

    EnumDefine::IDDirect iDDirect = EnumDefine::IDDirect::Right;
};

class B7ProcessAttack1 : public ProcessAttack {
public:
    // Template fields: ProcessAttack's and {"range": 0.5} (between neighbouring columns).
    ZX_COMPONENT_FIELDS(ProcessAttack, range)

    float range = 0.5f;

protected:
    engine::Task FireBulletPoint(engine::Ref<engine::Transform> parSys) override;
    // One column of rowBullet bullets at the point plus an offset.
    virtual engine::Task SpawnColBulletAt(engine::Ref<engine::Transform> parSys, float angleBullet,
                                          engine::Vec2 offset);
};

class B7ProcessAttack2 : public B7ProcessAttack1 {
public:
    // Template fields: B7ProcessAttack1's and {"high": 2, "wide": 1.5}.
    ZX_COMPONENT_FIELDS(B7ProcessAttack1, high, wide)

    // x from -wide to wide, y from 0 to high.
    engine::Vec2 RandomOffset() const;

    float high = 2.0f;
    float wide = 1.5f;

protected:
    engine::Task SpawnColBulletAt(engine::Ref<engine::Transform> parSys, float angleBullet,
                                  engine::Vec2 offset) override;
};

}  // namespace game
