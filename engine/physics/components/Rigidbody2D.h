#pragma once
// Rigidbody2D: makes its object's body explicit: a kinematic or dynamic body with
// a velocity. The body is created at the object's world position and rotation,
// and the colliders of the object sit on it.
//
// Each physics step the body is moved to where the transform is, then moved by
// its velocity (and, for Dynamic, by the physics world's gravity, zero unless
// set); when the step moved it, the new position is written back to the
// transform. So a bullet may fly by velocity alone, or be moved by its own code.
//
// Disabling the Rigidbody2D disables the body (its colliders touch nothing, the
// objects they touched hear their exits); destroying it leaves the object's
// colliders on an implicit kinematic body.
// Template: {"type": "Rigidbody2D", "bodyType": "Dynamic", "velocity": [0, 12]}.
#include "engine/core/Component.h"
#include "engine/core/FieldList.h"
#include "engine/core/Math.h"
#include "engine/physics/BodyDesc.h"

#include <nlohmann/json.hpp>

namespace engine {

class Rigidbody2D final : public Component {
public:
    BodyType bodyType() const { return bodyType_; }
    // Changing the type rebuilds the body (its contacts end and begin again).
    void SetBodyType(BodyType type);

    // World units per second: the body's velocity once it exists.
    Vec2 velocity() const;
    void SetVelocity(Vec2 velocity);

    // The world position of the body as of the last physics step (the transform's
    // position when there is no body).
    Vec2 position() const;

    // Template fields: bodyType ("Kinematic" | "Dynamic"), velocity.
    template <class V>
    void ZxVisitComponentFields(V& visit) {
        visit("bodyType", bodyType_);
        visit("velocity", velocity_);
    }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Refresh();

    BodyType bodyType_ = BodyType::Dynamic;
    Vec2 velocity_{};
};

ZX_ENUM_NAMES(BodyType, {"Kinematic", BodyType::Kinematic}, {"Dynamic", BodyType::Dynamic})

}  // namespace engine
