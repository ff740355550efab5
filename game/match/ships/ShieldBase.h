#pragma once
// The timed bubble around the ship: it absorbs hits, deals maxDamageRecive to every enemy body
// its collider reports (at once and every second) and returns to its pool when its time ends, in
// real time, so it also ends while the game is paused. The protection shield deals 0. The shield
// skill's bubble sits on a Collider2DShield, which reports no boss: a boss is never hit by it.
//
//     shield.Initialize(5.0f, 0.0f);
#include "engine/core/Component.h"
#include "engine/core/FieldList.h"
#include "engine/core/Ref.h"
#include "engine/task/Task.h"
#include "game/data/levels/IDamage.h"
#include "game/data/core/ITakeDamage.h"

#include <limits>

namespace game {

class Collider2DBase;
class ShipDamagePerSecends;

class ShieldBase : public engine::Component, public IDamage, public ITakeDamage {
public:
    // Template fields: coll2D (the bubble's collider; the object's own when left out),
    // damagePerSecends.
    ZX_COMPONENT_FIELDS(engine::Component, coll2D_, damagePerSecends_)

    void OnEnterColliderDamage(engine::SceneObject&) override {}
    void OnExitColliderDamage(engine::SceneObject&) override {}

    void Initialize(float timeLive, float maxDamageRecive);
    void TakeDamage(float damage, EnumDefine::TypeGetDamage typeGetDamage) override;
    void Recycle();

    float damageRecived = 0.0f;
    float maxDamageRecive = std::numeric_limits<float>::max();

private:
    engine::Task Destroy(float timeLive);
    engine::Ref<Collider2DBase> coll2D_;
    engine::Ref<ShipDamagePerSecends> damagePerSecends_;
    engine::TaskHandle tweenDestroy_;
};

}  // namespace game
