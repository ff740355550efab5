#pragma once
// A rock of a rock shower: it drifts in a fixed direction while its picture ("Render") spins,
// hurts the ship on contact and counts as dead for its wave when it is shot or when it leaves
// through a side or the bottom of the view (4 units beyond it). A rock that leaves sends no
// death event and plays no effect. Its stats row is row ID of the rock list.
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/enemies/bodies/EnemyBase.h"

namespace engine {
class Transform;
}

namespace game {

class RockBase : public EnemyBase {
public:
    static constexpr float kSpinDegreesPerSecond = 90.0f;
    static constexpr float kLeaveMargin = 4.0f;

    // Template fields: EnemyBase's and {"render": "Render"} (the picture that spins).
    ZX_COMPONENT_FIELDS(EnemyBase, render)

    void InitializeScaleHp(float scaleHp) override;
    void SetDirect(engine::Vec3 value) { direct = value; }
    void SetMoveSpeed(float value) { moveSpeed = value; }
    void Update() override;

    engine::Vec3 direct{0.0f, -1.0f, 0.0f};
    float moveSpeed = 2.0f;
    engine::Vec2 maxSize{};
    engine::Ref<engine::Transform> render;

protected:
    const EnemyData* StatsRow() const override;
};

}  // namespace game
