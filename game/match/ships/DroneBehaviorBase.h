#pragma once
// A drone of the squad: it flies to its slot beside the ship, then fires at the level its object
// holds and follows the ship (DroneMovementBase).
//
//     drone.Initialized(IDDirect::Left);
//     drone.OnMoveStart();       // the intro: 0.5 s to the slot, then the squad is told
#include "engine/core/FieldList.h"
#include "game/match/ships/BehaviorBase.h"

namespace engine {
class SceneObject;
}

namespace game {

class DroneMovementBase;

class DroneBehaviorBase : public BehaviorBase {
public:
    ZX_COMPONENT_FIELDS(BehaviorBase, droneMovement_, psBottom_)

    void Initialized(EnumDefine::IDDirect direct) override;
    bool CheckDronOrShip(EnumDefine::TypeActive type) const override {
        return type == EnumDefine::TypeActive::Dron || BehaviorBase::CheckDronOrShip(type);
    }
    void OnDeath() override;

    void OnMoveStart();
    // The skill drone: to the slot in 0.5 s, then it fires.
    void MoveToAttack();
    void OnStartAttack();
    void OnFinishAttack() { PauseAttack(); }
    void TurnOnOffRender(bool on);
    void OnRevive() { Attack(level); }
    DroneMovementBase* GetDroneMovement() const;

protected:
    EnumDefine::ShipType Kind() const override { return EnumDefine::ShipType::Drone; }

private:
    engine::Ref<DroneMovementBase> droneMovement_;
    engine::Ref<engine::SceneObject> psBottom_;
};

}  // namespace game
