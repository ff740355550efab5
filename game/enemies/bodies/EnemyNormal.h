#pragma once
// A formation enemy: an EnemyBase with its fire pattern, an optional small HP bar and the
// picture child "Render" that dives and is nudged by hits while the body keeps its formation
// slot. Its death first decides the pickup drop, then runs the base death.
//
// Template fields: those of EnemyBase, hpBarInGame (the small bar, optional; child path).
#include "engine/core/Math.h"
#include "game/enemies/bodies/EnemyBase.h"
#include "game/enemies/bodies/HpBarInGame.h"

namespace engine {
class Transform;
}

namespace game {

class EnemyAttackBase;

class EnemyNormal : public EnemyBase {
public:
    ZX_COMPONENT_FIELDS(EnemyBase, hpBarInGame_)

    void InitializeScaleHp(float scaleHp) override;
    void TakeDamage(float damage, EnumDefine::TypeGetDamage typeGetDamage) override;
    void SpawnDieEffect() override;
    void EnemyDie(bool effect) override;

    void SetItemBase(int item) { itemIndex = item; }
    // The drop decision of the wave manager for this body.
    void OnDropItem();

    EnemyAttackBase* eAttack() const;
    engine::Transform* ViewObj() const;
    // The local position of the picture when the body was created.
    engine::Vec3 OriPosition{};
    engine::Vec2 maxScene{};
    float timeOutScene = 0.0f;
    int itemIndex = -1;

protected:
    void OnCreate() override;

private:
    engine::Ref<EnemyAttackBase> eAttack_;
    engine::Ref<engine::Transform> viewObj_;
    engine::Ref<HpBarInGame> hpBarInGame_;
};

}  // namespace game
