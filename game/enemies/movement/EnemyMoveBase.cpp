/*
 * Builds an enemy's flights, dives and nudges out of tweens. The three entry movers go through
 * Fly, which stores the arrival callback, places the body and returns the tween; AtArrival or
 * MoveLoop then settles when SetMoveDone reports. The dive and the push-back share the picture, so
 * each kills its running tweens before starting its own, and canPush is down while a dive lasts.
 * Callbacks that run at the end of a tween hold a Ref and test it, because the body may be gone by
 * then.
 */
#include "game/enemies/movement/EnemyMoveBase.h"

#include "engine/core/Transform.h"
#include "engine/tween/TweenShortcuts.h"
#include "game/data/core/IBattleSide.h"
#include "game/enemies/bodies/EnemyNormal.h"
#include "game/enemies/fire/EnemyAttackBase.h"

#include <utility>

namespace game {

void EnemyMoveBase::OnSetupBegin(engine::Vec3 position, MoveCallback moveFinished) {
    moveOnFinish = std::move(moveFinished);
    IsAttacking = false;
    canPush = false;
    transform().SetPosition(position);
}

void EnemyMoveBase::SetMoveDone() {
    // The callback is taken out before it runs, so one that starts a new flight on this mover can
    // store its own without losing it, and a second call finds nothing to invoke.
    MoveCallback done = std::exchange(moveOnFinish, {});
    if (done) done();
}

engine::Tween EnemyMoveBase::Fly(std::vector<engine::Vec3>& movePath, float speed, float delay,
                                 MoveCallback& moveFinished) {
    OnSetupBegin(movePath.empty() ? transform().position() : movePath.front(), std::move(moveFinished));
    // Points A, B, C put the body at A and leave B and C to fly. With one point or none the rest
    // is empty, so the body's own position becomes the single target.
    std::vector<engine::Vec3> rest(movePath.size() > 1 ? movePath.begin() + 1 : movePath.end(), movePath.end());
    if (rest.empty()) rest.push_back(transform().position());
    engine::Tween flight = engine::DOPathSpeed(transform(), std::move(rest), speed);
    flight.SetEase(engine::Ease::Linear).SetDelay(delay);
    return flight;
}

void EnemyMoveBase::AtArrival(engine::Tween flight, void (*arrive)(EnemyMoveBase&)) {
    engine::Ref<EnemyMoveBase> self(*this);
    flight.OnComplete([self, arrive] {
        EnemyMoveBase* mover = self.Get();
        if (mover == nullptr) return;
        arrive(*mover);
        mover->SetMoveDone();
    });
}

void EnemyMoveBase::MoveAppear(std::vector<engine::Vec3> movePath, float speed, Cell, float delay,
                               MoveCallback moveFinished) {
    AtArrival(Fly(movePath, speed, delay, moveFinished),
              [](EnemyMoveBase& mover) { engine::DORotate(mover.transform(), 0.0f, 0.5f); });
}

void EnemyMoveBase::MoveLoop(std::vector<engine::Vec3> movePath, float speed, Cell, float delay,
                             MoveCallback moveFinished) {
    Fly(movePath, speed, delay, moveFinished).SetLoops(-1, engine::LoopType::Restart);
    // An endless flight has no end to report, so arrival is reported now; otherwise LoadPath would
    // wait for this enemy forever.
    SetMoveDone();
}

void EnemyMoveBase::MoveAndDestroyOnFinish(std::vector<engine::Vec3> movePath, float speed, Cell, float delay,
                                           MoveCallback moveFinished) {
    // The end of the path is a death without effect, counted and dropping as a kill.
    AtArrival(Fly(movePath, speed, delay, moveFinished), [](EnemyMoveBase& mover) {
        if (auto* enemy = mover.GetComponent<EnemyNormal>()) enemy->EnemyDie(false);
    });
}

void EnemyMoveBase::MoveAttackPlayer(engine::Ease ease) {
    auto* enemy = GetComponent<EnemyNormal>();
    engine::Transform* view = enemy ? enemy->ViewObj() : nullptr;
    if (enemy == nullptr || !enemy->IsLive || view == nullptr) return;
    IsAttacking = true;
    canPush = false;
    if (EnemyAttackBase* attack = GetComponent<EnemyAttackBase>()) attack->StopFire();
    if (!_isMoveAttack) return;
    engine::DOKill(*view);
    const engine::Vec3 p = transform().position();
    const engine::Vec3 ship = IBattleSide::ShipPosition();
    // A waypoint a quarter of the way across to the ship and 0.5 above the body, so the dive opens
    // with a short rise. From (2, 3) with the ship at x = -2 it is (1, 3.5).
    const engine::Vec3 mid{p.x + (ship.x - p.x) * 0.25f, p.y + 0.5f, p.z};
    engine::Ref<EnemyMoveBase> self(*this);
    engine::DOPathSpeed(*view, {mid, ship}, kDiveSpeed).SetEase(ease).OnComplete([self, ease] {
        EnemyMoveBase* mover = self.Get();
        auto* body = mover ? mover->GetComponent<EnemyNormal>() : nullptr;
        engine::Transform* picture = body ? body->ViewObj() : nullptr;
        if (picture == nullptr) return;
        // Distance over speed gives the return time: a picture 6 units from its place takes 6 / 5
        // = 1.2 s.
        const float back = (picture->localPosition() - body->OriPosition).Length() / kDiveSpeed;
        engine::DOLocalMove(*picture, body->OriPosition, back).SetEase(ease).OnComplete([self] {
            // The flags change only when the picture is home again; until then EnemyTurnAttack
            // passes over this enemy and PushBack does nothing.
            if (EnemyMoveBase* m = self.Get()) {
                m->IsAttacking = false;
                m->canPush = true;
            }
        });
    });
}

void EnemyMoveBase::PushBack() {
    if (!canPush) return;
    auto* enemy = GetComponent<EnemyNormal>();
    engine::Transform* view = enemy ? enemy->ViewObj() : nullptr;
    if (enemy == nullptr || !enemy->IsLive || view == nullptr) return;
    engine::DOKill(*view);
    // The nudge is measured from OriPosition, not from where the picture is now, so quick hits in
    // a row can't walk it away from its place.
    const engine::Vec3 home = enemy->OriPosition;
    engine::Ref<engine::Transform> picture(*view);
    engine::DOLocalMove(*view, home + engine::Vec3{0.0f, 0.2f, 0.0f}, 0.1f).OnComplete([picture, home] {
        if (engine::Transform* t = picture.Get()) engine::DOLocalMove(*t, home, 0.1f);
    });
}

void EnemyMoveBase::OnEnemyDie() {
    engine::DOKill(transform());
    if (auto* enemy = GetComponent<EnemyNormal>()) {
        if (engine::Transform* view = enemy->ViewObj()) engine::DOKill(*view);
    }
}

}  // namespace game
