#pragma once
// The timed bubble around the ship: it absorbs hits, deals maxDamageRecive to every enemy body
// it touches (at once and every second) and returns to its pool when its time ends, in real
// time, so it also ends while the game is paused. The protection shield deals 0.
//
//     shield.Initialize(5.0f, 0.0f);
#include "engine/core/Component.h"
#include "engine/core/FieldList.h"
#include "engine/core/Ref.h"
#include "engine/task/Task.h"
#include "game/data/core/ITakeDamage.h"

#include <limits>

namespace game {

class ShipDamagePerSecends;

class ShieldBase : public engine::Component, public ITakeDamage {
public:
    ZX_COMPONENT_FIELDS(engine::Component, damagePerSecends_)

    void Initialize(float timeLive, float maxDamageRecive);
    void TakeDamage(float damage, EnumDefine::TypeGetDamage typeGetDamage) override;
    void Recycle();

    float damageRecived = 0.0f;
    float maxDamageRecive = std::numeric_limits<float>::max();

private:
    engine::Task Destroy(float timeLive);
    engine::Ref<ShipDamagePerSecends> damagePerSecends_;
    engine::TaskHandle tweenDestroy_;
};

}  // namespace game
