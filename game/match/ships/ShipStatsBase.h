#pragma once
// The ship's health and its hit receiver. ShipColliderBase sits on the ship's hit object (tagged
// "Player", with its trigger collider) and forwards every hit to ShipStatsBase, which ignores it
// while protected (the collider switched off), while the ship is not Live and after the fatal
// hit; the fatal hit starts the squad's death chain.
#include "engine/core/Component.h"
#include "engine/core/FieldList.h"
#include "engine/core/Ref.h"
#include "game/data/core/ITakeDamage.h"

namespace game {

class ShipBehaviorBase;
class ShipStatsBase;

class ShipColliderBase : public engine::Component, public ITakeDamage {
public:
    void Initialize(ShipBehaviorBase* shipBehavior, ShipStatsBase* shipStats);
    void TakeDamage(float damage, EnumDefine::TypeGetDamage typeGetDamage) override;
    bool EnebleCollider() const { return collEnable; }
    void SetEnebleCollider(bool on) { collEnable = on; }

    bool collEnable = true;

private:
    engine::Ref<ShipBehaviorBase> shipBehavior_;
    engine::Ref<ShipStatsBase> shipStats_;
};

class ShipStatsBase : public engine::Component {
public:
    ZX_COMPONENT_FIELDS(engine::Component, healthBase)

    void Initialize(ShipBehaviorBase* shipBehavior);
    void TakeDamage(float damage);
    void OnRevive();
    bool IsDeath() const { return isDeath; }
    float Health() const { return healthTemp; }

    float healthBase = 1.0f;
    float healthTemp = 1.0f;
    bool isDeath = false;

private:
    engine::Ref<ShipBehaviorBase> shipBehavior_;
};

}  // namespace game
