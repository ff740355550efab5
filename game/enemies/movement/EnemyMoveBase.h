#pragma once
// The mover of an enemy body. It flies the body along a path into the battle in one of three
// ways (into its formation slot, around a loop forever, or once through and out), makes a
// formation enemy's picture dive at the ship and come back, and nudges the picture when the
// enemy is hit. Entry flights move the body; the dive and the push-back move only the picture
// ("Render"), so the body keeps its formation slot. Every motion is a tween on game time.
//
//     mover.MoveAppear(points, 4.0f, cell, 0.3f * i, [&] { ++arrived; });   // slot = last point
#include "engine/core/Component.h"
#include "engine/core/FieldList.h"
#include "engine/core/Math.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "game/data/levels/Cell.h"

#include <functional>
#include <vector>

namespace game {

class EnemyMoveBase : public engine::Component {
public:
    using MoveCallback = std::function<void()>;

    static constexpr float kDiveSpeed = 5.0f;

    // Template fields: {"_isMoveAttack": true}.
    ZX_COMPONENT_FIELDS(engine::Component, _isMoveAttack)

    // Flies the points (the formation slot last) and, on arrival, turns upright and reports.
    void MoveAppear(std::vector<engine::Vec3> movePath, float speed, Cell cell, float delay, MoveCallback moveFinished);
    // Flies the points again and again; counts as arrived at once.
    void MoveLoop(std::vector<engine::Vec3> movePath, float speed, Cell cell, float delay, MoveCallback moveFinished);
    // Flies the points once, then the enemy dies without effect (counted and dropping as a kill).
    void MoveAndDestroyOnFinish(std::vector<engine::Vec3> movePath, float speed, Cell cell, float delay,
                                MoveCallback moveFinished);
    // The picture dives at the ship's position of this moment and flies back to its place.
    void MoveAttackPlayer(engine::Ease ease);
    // A hit nudges the picture up by 0.2 for 0.1 s and back, once the enemy may be pushed.
    void PushBack();
    // The body died or left: every tween of the body and its picture stops.
    void OnEnemyDie();
    // Sets the pending arrival callback, clears the dive and push-back flags and places the body.
    void OnSetupBegin(engine::Vec3 position, MoveCallback moveFinished);
    // Invokes the pending arrival callback once and clears it.
    void SetMoveDone();
    void SetCanPush(bool isCan) { canPush = isCan; }
    bool HasPendingFinish() const { return static_cast<bool>(moveOnFinish); }

    bool IsAttacking = false;
    bool canPush = false;
    bool _isMoveAttack = true;

private:
    // The flight shared by the three entry movers (placed at the first point, then the rest).
    engine::Tween Fly(std::vector<engine::Vec3>& movePath, float speed, float delay, MoveCallback& moveFinished);
    // At the end of the flight: the arrival step, then the pending arrival callback.
    void AtArrival(engine::Tween flight, void (*arrive)(EnemyMoveBase&));

    MoveCallback moveOnFinish;
};

}  // namespace game
