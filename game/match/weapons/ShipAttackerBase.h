#pragma once
// The attack components of the squad: one per attack kind, spawned under a ship or drone. Each
// gets the attack entry of the current level, the owner's bullet catalogue and the damage per
// hit, fires a volley at once and then one every rateAttack seconds of game time. Rows with a
// delay come out after it, even when the attack is paused in between. Any PlayerDeath pauses it.
//
//     attacker.Initialize(entry, bullets, owner, 1.1f).StartAttack();
//     attacker.PauseAttack();
#include "engine/core/Component.h"
#include "engine/core/FieldList.h"
#include "engine/core/Ref.h"
#include "engine/task/Task.h"
#include "game/data/core/EnumDefine.h"
#include "game/data/attacks/TypeAttackData.h"

namespace game {

class BehaviorBase;
struct ShipBulletsData;
struct AttackData;

class ShipAttackerBase : public engine::Component {
public:
    virtual EnumDefine::TypeAttack typeAttack() const = 0;
    virtual ShipAttackerBase& Initialize(const TypeAttackData& attackData, const ShipBulletsData* bulletData,
                                         BehaviorBase* ship, float damage);
    // The base fires one volley.
    virtual void StartAttack();
    // The base stops every waiting task of the component.
    virtual void PauseAttack();

    const TypeAttackData& typeAttackData() const { return typeAttackData_; }
    float damage() const { return damage_; }
    BehaviorBase* ship() const;

    void OnDisable() override;

protected:
    // What a row's bullet gets besides its damage: the bullet speed (beams: their width).
    virtual float RowArgument() const { return typeAttackData_.speedBullet; }
    virtual void Fire();
    engine::Task TimeDelay(float time, AttackData row, float speed);
    virtual void CreateBullet(const AttackData& row, float speed, float damage);

    TypeAttackData typeAttackData_;
    const ShipBulletsData* bulletData_ = nullptr;
    engine::Ref<BehaviorBase> ship_;
    float damage_ = 0.0f;
    bool listening_ = false;
};

// Bullets: the volley loop.
class ShipAttackNormalComponent : public ShipAttackerBase {
public:
    EnumDefine::TypeAttack typeAttack() const override { return EnumDefine::TypeAttack::None; }
    void StartAttack() override;
    void PauseAttack() override;
    bool Firing() const { return IETimeFire_.IsRunning(); }

private:
    engine::Task FireLoop();
    engine::TaskHandle IETimeFire_;
};

}  // namespace game
