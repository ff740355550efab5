/*
 * Drives simple decor motion by small per-frame steps. A background object waits three seconds
 * after Start before falling, spinning or both; a Path object stays still here, leaving its
 * position to whoever flies it. The two rotators turn from their first frame.
 */
#include "game/match/scenery/Decor.h"

#include "engine/core/Transform.h"
#include "engine/time/Time.h"

namespace game {

void BackgroundObject::Start() {
    moving_ = false;
    if (!_isChild) {
        engine::Vec3 p = transform().position();
        // Child objects skip this and keep their authored height.
        p.y = kTop;
        transform().SetPosition(p);
    }
    StartTask(ChooseMove());
}

engine::Task BackgroundObject::ChooseMove() {
    co_await engine::Wait(3.0);
    moving_ = _moveType != MoveType::Path;
}

void BackgroundObject::Fall(float dt, float speed) {
    engine::Vec3 p = transform().position();
    p.y -= speed * dt;
    // Wraps to exactly kTop, dropping any overshoot.
    if (p.y < kBottom) p.y = kTop;
    transform().SetPosition(p);
}

void BackgroundObject::Spin(float dt, float speed) { transform().Rotate(-speed * dt); }

void BackgroundObject::Update() {
    if (!moving_) return;
    const float dt = time().deltaTime();
    switch (_moveType) {
        case MoveType::Normal: Fall(dt, _speed); break;
        case MoveType::Rotate: Spin(dt, _speed); break;
        case MoveType::MoveRotate:
            Fall(dt, _speed);
            // The spin rate is fixed here; _speed drives only the fall.
            Spin(dt, 15.0f);
            break;
        case MoveType::Path: break;
    }
}

void RotateBase::Update() {
    if (turnOn) transform().Rotate(speedRotate * time().deltaTime());
}

void AutoRotate::Update() { transform().Rotate(_speedRotate * time().deltaTime()); }

}  // namespace game
