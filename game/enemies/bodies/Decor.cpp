/*
 * Moves, turns and pulses background objects, each component writing only its own object's
 * transform from Update. Most scale their step by the frame's delta time; RotatePointBase takes a
 * fixed step each frame. BackgroundObject alone waits first: Start launches a task, and Update
 * does nothing until that task sets moving_.
 */
#include "game/enemies/bodies/Decor.h"

#include "engine/core/Transform.h"
#include "engine/time/Time.h"

#include <cmath>
#include <numbers>

namespace game {

void BackgroundObject::Start() {
    moving_ = false;
    if (!_isChild) {
        engine::Vec3 p = transform().position();
        p.y = kTop;
        transform().SetPosition(p);
    }
    StartTask(ChooseMove());
}

engine::Task BackgroundObject::ChooseMove() {
    co_await engine::Wait(3.0);
    // A Path object stays at false, so Update leaves its transform to whoever flies it.
    moving_ = _moveType != MoveType::Path;
}

void BackgroundObject::Fall(float dt, float speed) {
    engine::Vec3 p = transform().position();
    p.y -= speed * dt;
    // The overshoot is dropped: an object reaching -40.3 restarts at exactly 40.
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
            Spin(dt, 15.0f);
            break;
        case MoveType::Path: break;
    }
}

void RotateBase::Update() {
    if (turnOn) transform().Rotate(speedRotate * time().deltaTime());
}

void AutoRotate::Update() { transform().Rotate(_speedRotate * time().deltaTime()); }

void RotatePointBase::Update() {
    const engine::Transform* centre = point.Get();
    if (centre == nullptr) return;
    const engine::Vec3 c = centre->position();
    const engine::Vec3 p = transform().position();
    // Degrees to radians for one frame's step; at 60 frames a second, 0.5 gives 30 degrees a
    // second.
    const float a = speedRotate * std::numbers::pi_v<float> / 180.0f;
    const float dx = p.x - c.x;
    const float dy = p.y - c.y;
    transform().SetPosition({c.x + dx * std::cos(a) - dy * std::sin(a), c.y + dx * std::sin(a) + dy * std::cos(a), p.z});
    // Turning by the same angle as the swing keeps the same side towards the centre.
    transform().Rotate(speedRotate);
}

void Rotate::Start() { angle = transform().eulerAngles(); }

void Rotate::Update() {
    // The angle is accumulated in the field, not read back from the transform, and wrapped: 359.5
    // plus a step of 1 gives 0.5.
    angle.y = std::fmod(angle.y + kTurnSpeed * time().deltaTime(), 360.0f);
    transform().SetEulerAngles(angle);
}

float PulseScale::Factor(float amount, float period, float t) {
    if (!(period > 0.0f)) return 1.0f;
    // With amount 0.12 and period 0.8, t = 0.2 gives 1.12, t = 0.4 gives 1 and t = 0.6 gives 0.88.
    return 1.0f + amount * std::sin(2.0f * std::numbers::pi_v<float> * t / period);
}

void PulseScale::OnEnable() {
    base_ = transform().localScale();
    time_ = 0.0f;
}

// Puts the resting scale back, otherwise the next OnEnable would take a half-pulsed scale as its
// base.
void PulseScale::OnDisable() { transform().SetLocalScale(base_); }

void PulseScale::Update() {
    time_ += time().deltaTime();
    if (period > 0.0f && time_ >= period) time_ = std::fmod(time_, period);
    const float k = Factor(amount, period, time_);
    transform().SetLocalScale({base_.x * k, base_.y * k, base_.z});
}

}  // namespace game
