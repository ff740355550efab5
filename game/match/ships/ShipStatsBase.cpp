/*
 * Takes hits from the collider object to the ship's health and, when that runs out, on to the
 * squad's OnDeath. Initialize links the parts and refills the health; until then hits have no
 * effect.
 */
#include "game/match/ships/ShipStatsBase.h"

#include "game/match/ships/ShipBehaviorBase.h"
#include "game/match/squad/ManagerPlayer.h"

namespace game {

void ShipColliderBase::Initialize(ShipBehaviorBase* shipBehavior, ShipStatsBase* shipStats) {
    shipBehavior_ = shipBehavior;
    shipStats_ = shipStats;
}

void ShipColliderBase::TakeDamage(float damage, EnumDefine::TypeGetDamage) {
    if (ShipStatsBase* stats = shipStats_.Get()) stats->TakeDamage(damage);
}

void ShipStatsBase::Initialize(ShipBehaviorBase* shipBehavior) {
    shipBehavior_ = shipBehavior;
    OnRevive();
}

void ShipStatsBase::OnRevive() {
    isDeath = false;
    healthTemp = healthBase;
}

void ShipStatsBase::TakeDamage(float damage) {
    ShipBehaviorBase* ship = shipBehavior_.Get();
    if (isDeath || ship == nullptr) return;
    const ShipColliderBase* collider = ship->GetShipCollider();
    if (collider != nullptr && !collider->EnebleCollider()) return;
    if (ship->Status() != BehaviorBase::StatusShip::Live) return;
    healthTemp -= damage;
    // Exactly 0 is fatal: with health 1, a hit of 1 ends the ship and a hit of 0.25 leaves 0.75.
    if (healthTemp > 0.0f) return;
    // Set before the squad is told, so a hit during the death chain cannot start it twice.
    isDeath = true;
    if (ManagerPlayer* squad = ManagerPlayer::Current()) squad->OnDeath();
}

}  // namespace game
