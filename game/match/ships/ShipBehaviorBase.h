#pragma once
// The squad's ship: health and hit collider, touch movement, boosters, the protected entry of a
// later squad (5 s immune, blinking, with a harmless shield), the temporary super attack, the
// revive booster, the finish flight after the last wave, and death.
//
//     ship.Initialized(IDDirect::Center, true, isProtect);
//     ship.OnStartAttack();
//     ship.ActiveLevelTime(RanksAttackData::kSuperLevel, 5.0f);   // the super button
#include "engine/core/FieldList.h"
#include "engine/fx/components/ParticleSystem.h"
#include "engine/task/Task.h"
#include "game/match/ships/BehaviorBase.h"

#include <cstdint>

namespace engine {
class SceneObject;
}

namespace game {

class ShipColliderBase;
class ShipMovementBase;
class ShipStatsBase;

class ShipBehaviorBase : public BehaviorBase {
public:
    static constexpr float kProtectTime = 5.0f;

    ZX_COMPONENT_FIELDS(BehaviorBase, shipStats_, shipCollider_, shipMovement_, efExplosion, goSuperEf_,
                        psSuperLoopEf_, psGetItem_, boosterItems_)

    bool CheckDronOrShip(EnumDefine::TypeActive type) const override {
        return type == EnumDefine::TypeActive::Ship || BehaviorBase::CheckDronOrShip(type);
    }
    void Initialized(EnumDefine::IDDirect direct) override { Initialized(direct, false, false); }
    void Initialized(EnumDefine::IDDirect direct, bool isCreatBooter, bool isProtect);
    void ChangeLevel(int value) override;
    void OnDeath() override;

    void CreateBoosterItems(const std::vector<EnumDefine::IDItem>& boosters);
    // Immune to hits for that many seconds of real time; a running protection is only extended.
    void UnGetDamage(float seconds);
    bool Protected() const;
    void OnStartAttack();
    void OnFinishAttack();
    void StopSuper();
    void GetAttack(int attackLevel);
    void ActiveLevelTime(int attackLevel, float seconds);
    void ActivePowerTime() { ActiveLevelTime(RanksAttackData::kSuperLevel, 5.0f); }
    void ActiveMaxTime() { ActiveLevelTime(MaxLevelInRank(), 5.0f); }
    void UpLevel(int = 0);
    // The pickup effect plays on the ship.
    void EffectGetItem();
    // How long one cycle of the looping super effect lasts (the rank's timeSuper; 0 without one).
    float SuperLoopDuration() const;
    // The owned rank's super time.
    float TimeSuper() const { return rankAttackData.GetAttackRank(rank).timeSuper; }

    ShipColliderBase* GetShipCollider() const;
    ShipStatsBase* GetShipStats() const;
    ShipMovementBase* GetShipMovement() const;
    bool CanRevive() const { return canRevive; }
    bool IsSuper() const { return isSuper; }
    engine::Transform* BoosterItems() const;

    std::string efExplosion;
    bool isSuper = false;
    bool canRevive = false;

protected:
    EnumDefine::ShipType Kind() const override { return EnumDefine::ShipType::Ship; }
    void Attack(int attackLevel) override;

private:
    engine::Task FlashSkeleTon(float timeDuration, float timeChange);
    engine::Task ProtectEnd(double until);
    engine::Task SuperEnd(float seconds);
    engine::Task FinishFlight();
    void ShowSuperEffect(bool on);
    double RealNow() const;

    engine::Ref<ShipStatsBase> shipStats_;
    engine::Ref<ShipColliderBase> shipCollider_;
    engine::Ref<ShipMovementBase> shipMovement_;
    engine::Ref<engine::SceneObject> goSuperEf_;
    engine::Ref<engine::ParticleSystem> psSuperLoopEf_;
    engine::Ref<engine::ParticleSystem> psGetItem_;
    engine::Ref<engine::Transform> boosterItems_;
    engine::TaskHandle tweenMaxlevel_;
    engine::TaskHandle protectTask_;
    engine::TaskHandle blinkTask_;
    engine::TaskHandle finishTask_;
    double immuneUntil_ = 0.0;
    bool blinking_ = false;
};

}  // namespace game
