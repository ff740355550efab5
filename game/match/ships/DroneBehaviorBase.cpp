/*
 * Moves a drone to its slot and takes it through flight, fight and death. Both 0.5 s flights act
 * on arrival: OnMoveStart reports to the squad manager, while MoveToAttack goes straight on to
 * OnStartAttack. Fire and steering start together there, and OnDeath ends both.
 */
#include "game/match/ships/DroneBehaviorBase.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenShortcuts.h"
#include "game/match/control/DroneMovementBase.h"
#include "game/match/squad/ManagerPlayer.h"

namespace game {

// The linked field wins; without it the component is looked up on this object at each call.
DroneMovementBase* DroneBehaviorBase::GetDroneMovement() const {
    if (DroneMovementBase* m = droneMovement_.Get()) return m;
    return GetComponent<DroneMovementBase>();
}

void DroneBehaviorBase::Initialized(EnumDefine::IDDirect direct) {
    archon = direct;
    if (DroneMovementBase* movement = GetDroneMovement()) movement->Initialize(direct);
    BehaviorBase::Initialized(direct);
}

void DroneBehaviorBase::OnMoveStart() {
    DroneMovementBase* movement = GetDroneMovement();
    const engine::Vec3 target = movement != nullptr ? movement->GetTarget() : transform().position();
    // The callback holds a Ref because the drone may be gone before the flight ends; the squad is
    // then not told.
    engine::DOMove(transform(), target, 0.5f).OnComplete([self = engine::Ref<DroneBehaviorBase>(this)] {
        if (self.Get() == nullptr) return;
        if (ManagerPlayer* squad = ManagerPlayer::Current()) squad->DroneMoveStartDone();
    });
}

void DroneBehaviorBase::MoveToAttack() {
    DroneMovementBase* movement = GetDroneMovement();
    const engine::Vec3 target = movement != nullptr ? movement->GetTarget() : transform().position();
    engine::DOMove(transform(), target, 0.5f).OnComplete([self = engine::Ref<DroneBehaviorBase>(this)] {
        if (DroneBehaviorBase* drone = self.Get()) drone->OnStartAttack();
    });
}

void DroneBehaviorBase::OnStartAttack() {
    Attack(level);
    if (DroneMovementBase* movement = GetDroneMovement()) movement->EnableMove(true);
}

void DroneBehaviorBase::TurnOnOffRender(bool on) {
    if (on) SetColor(engine::Color::White(), 0.0f);
    else SetColor(engine::Color{1.0f, 1.0f, 1.0f, 0.0f}, 0.2f);
    if (engine::SceneObject* bottom = psBottom_.Get()) bottom->SetActive(on);
}

void DroneBehaviorBase::OnDeath() {
    TurnOnOffRender(false);
    if (DroneMovementBase* movement = GetDroneMovement()) movement->EnableMove(false);
    // Ends a flight still under way, which could otherwise go on moving the recycled drone and
    // start its attack.
    engine::DOKill(transform());
    BehaviorBase::OnDeath();
}

}  // namespace game
