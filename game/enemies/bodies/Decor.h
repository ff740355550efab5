#pragma once
// Decor of the battle backgrounds; none of it is read by a rule of the battle.
//
// BackgroundObject: a decor object that, 3 s of game time after it starts (first put at y = 40
// unless it is a child decor), falls at its speed and wraps from below y = -40 back to 40
// (Normal), spins clockwise at its speed (Rotate), or falls and spins at 15 (MoveRotate); a Path
// object is flown by its background.
// RotateBase: turns its object about the view axis at speedRotate degrees a second while on.
// AutoRotate: turns its object at _speedRotate degrees a second.
// RotatePointBase: swings its object round point's position by speedRotate degrees a frame.
// Rotate: turns its object about the vertical axis at 100 degrees a second, from the world
// Euler angles it had at start (a satellite or an asteroid seen edge on: its width breathes
// with the cosine of the turn).
// PulseScale: breathes its object's scale by amount either way, once every period seconds
// (pickups pulse so that they read at a glance).
//
//     {"type": "BackgroundObject", "_moveType": 3, "_speed": 1.5}
#include "engine/core/Component.h"
#include "engine/core/FieldList.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/task/Task.h"

#include <nlohmann/json_fwd.hpp>

namespace engine {
class Transform;
}

namespace game {

class BackgroundObject : public engine::Component {
public:
    enum class MoveType { Normal = 0, Path = 1, Rotate = 2, MoveRotate = 3 };
    static constexpr float kTop = 40.0f;
    static constexpr float kBottom = -40.0f;

    ZX_COMPONENT_FIELDS(engine::Component, _moveType, _speed, _isChild)

    MoveType ObjMoveType() const { return _moveType; }
    float Speed() const { return _speed; }
    void SetSpeed(float value) { _speed = value; }
    bool Moving() const { return moving_; }

    void Start() override;
    void Update() override;

    MoveType _moveType = MoveType::Normal;
    float _speed = 0.0f;
    bool _isChild = false;

private:
    engine::Task ChooseMove();
    void Fall(float dt, float speed);
    void Spin(float dt, float speed);
    bool moving_ = false;
};

class RotateBase : public engine::Component {
public:
    ZX_COMPONENT_FIELDS(engine::Component, speedRotate, turnOn)
    void SetTurnOn(bool on) { turnOn = on; }
    void Update() override;

    float speedRotate = 0.0f;
    bool turnOn = true;
};

class AutoRotate : public engine::Component {
public:
    ZX_COMPONENT_FIELDS(engine::Component, _speedRotate)
    void Update() override;

    float _speedRotate = 100.0f;
};

class RotatePointBase : public engine::Component {
public:
    ZX_COMPONENT_FIELDS(engine::Component, point, speedRotate)
    void Update() override;

    engine::Ref<engine::Transform> point;
    float speedRotate = 0.5f;
};

class Rotate : public engine::Component {
public:
    static constexpr float kTurnSpeed = 100.0f;  // degrees a second about the vertical axis
    ZX_COMPONENT_FIELDS(engine::Component, angle)
    void Start() override;
    void Update() override;

    engine::Vec3 angle{};
};

class PulseScale : public engine::Component {
public:
    ZX_COMPONENT_FIELDS(engine::Component, amount, period)
    // The scale factor at t seconds into the pulse.
    static float Factor(float amount, float period, float t);
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    float amount = 0.12f;
    float period = 0.8f;

private:
    engine::Vec3 base_{1.0f, 1.0f, 1.0f};
    float time_ = 0.0f;
};

}  // namespace game
