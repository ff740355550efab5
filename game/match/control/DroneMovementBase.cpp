/*
 * Moves a drone a share of the way to its slot on each update while enableMove is set. GetTarget
 * gathers the ship's position and the view, Target computes the slot from them, and MoveTarget
 * takes the step. Initialize picks the side and switches movement off until EnableMove(true).
 */
#include "game/match/control/DroneMovementBase.h"

#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "game/framework/helpers/GameHelper.h"
#include "game/match/camera/BattleView.h"
#include "game/match/squad/ManagerPlayer.h"

#include <algorithm>

namespace game {

engine::Vec3 DroneMovementBase::Target(std::optional<engine::Vec3> ship, engine::Vec3 own, EnumDefine::IDDirect side,
                                       float distancePlayer, engine::Vec2 half) {
    engine::Vec3 target = own;
    if (ship) {
        const engine::Vec3 along = GameHelper::ConvertDirect(side).Normalized();
        target = *ship + along * distancePlayer + engine::Vec3{0.0f, -0.5f, 0.0f};
    }
    // With half.x 3, a ship at x 2 and a slot 1 to its right, x 3 becomes 2.5. std::clamp needs
    // half.x to be at least 0.5.
    target.x = std::clamp(target.x, 0.5f - half.x, half.x - 0.5f);
    return target;
}

void DroneMovementBase::Initialize(EnumDefine::IDDirect direct) {
    archon = direct;
    enableMove = false;
}

engine::Vec3 DroneMovementBase::GetTarget() const {
    std::optional<engine::Vec3> ship;
    if (ManagerPlayer* squad = ManagerPlayer::Current()) {
        const StructDefine::ShipPossition p = squad->GetShipPossition();
        // A hidden ship counts as no ship, so its position is not followed.
        if (p.view == EnumDefine::View::Show) ship = engine::Vec3{p.possition.x, p.possition.y, p.possition.z};
    }
    return Target(ship, transform().position(), archon, distancePlayer, BattleView::Half());
}

void DroneMovementBase::MoveTarget(engine::Vec3 target) {
    // At speed 8, a frame longer than 0.125 s would overshoot the slot; the cap lands on it
    // instead.
    const float k = std::min(1.0f, speed * time().deltaTime());
    const engine::Vec3 from = transform().position();
    transform().SetPosition(from + (target - from) * k);
}

void DroneMovementBase::Update() {
    if (enableMove) MoveTarget(GetTarget());
}

}  // namespace game
