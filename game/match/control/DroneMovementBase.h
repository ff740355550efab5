#pragma once
// A drone follows its slot beside the ship: distancePlayer along its side and 0.5 below the
// ship's centre, never closer than 0.5 to a side edge, easing in by speed x frame time. With no
// ship it holds its place.
#include "engine/core/Component.h"
#include "engine/core/FieldList.h"
#include "engine/core/Math.h"

#include <optional>
#include "game/data/core/EnumDefine.h"

namespace game {

class DroneMovementBase : public engine::Component {
public:
    ZX_COMPONENT_FIELDS(engine::Component, distancePlayer, speed)

    // The slot for a ship at `ship` (or the drone's own point without one), clamped to the view.
    static engine::Vec3 Target(std::optional<engine::Vec3> ship, engine::Vec3 own, EnumDefine::IDDirect side,
                               float distancePlayer, engine::Vec2 half);

    virtual void Initialize(EnumDefine::IDDirect direct);
    virtual engine::Vec3 GetTarget() const;
    virtual void MoveTarget(engine::Vec3 target);
    void Update() override;
    void EnableMove(bool on) { enableMove = on; }

    float distancePlayer = 1.0f;
    float speed = 8.0f;
    bool enableMove = false;
    EnumDefine::IDDirect archon = EnumDefine::IDDirect::Left;
};

}  // namespace game
