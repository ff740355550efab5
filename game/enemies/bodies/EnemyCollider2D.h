#pragma once
// The trigger collider of a hostile body: the ITakeDamage the player's weapons hit. It forwards
// every hit to its body while the body is live and deals the body's contact damage through the
// DamagePerSecendsBase on the same object. It sits beside an engine collider, on the body or on
// a child; without an authored owner it serves the nearest EnemyBase among its parents.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/data/core/ITakeDamage.h"

#include <nlohmann/json_fwd.hpp>

namespace game {

class EnemyBase;
class DamagePerSecendsBase;

class EnemyCollider2D : public engine::Component, public ITakeDamage {
public:
    // Binds the owner and starts the contact damage with the owner's BodyDam.
    void Init(EnemyBase& owner);
    void TakeDamage(float damage, EnumDefine::TypeGetDamage typeGetDamage) override;
    // The owner died: the contact damage stops.
    void OnEnemyDie();
    bool GetIsLive() const;
    void SetBodyDamage(bool on);

    EnemyBase* enemyBase() const;
    DamagePerSecendsBase* damePerSec() const;

    void Awake() override;

private:
    engine::Ref<EnemyBase> enemyBase_;
    engine::Ref<DamagePerSecendsBase> damePerSec_;
};

}  // namespace game
