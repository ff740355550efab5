#pragma once
// Collider2D: the base of the trigger shapes an object can carry (BoxCollider2D,
// CircleCollider2D, PolygonCollider2D). Every collider is a trigger: it reports
// contacts (OnTriggerEnter2D / Stay2D / Exit2D on the object's components) and
// never pushes anything.
//
// A collider sits on its object's body: the object's Rigidbody2D if it has one,
// otherwise an implicit kinematic body that follows the transform. Shapes are in
// world units around the object's position, turned with its rotation; the
// object's scale does not resize them (so scale punches and pop-ins never change
// what a collider touches). The body takes the object's layer.
//
// Enabling the collider (on an active object) adds its shape; disabling or
// destroying it, or deactivating the object, removes it, and the objects it was
// touching hear their exits at once. Colliders need a Physics2DSystem on the
// World (Physics2DSystem::Install); without one they touch nothing.
#include "engine/core/Component.h"
#include "engine/core/FieldList.h"
#include "engine/core/Math.h"
#include "engine/physics/ColliderDesc.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string_view>

namespace engine {

class Rigidbody2D;

class Collider2D : public Component {
public:
    // Centre of the shape relative to the object, in world units (turned with the object).
    Vec2 offset() const { return offset_; }
    void SetOffset(Vec2 offset);
    // Always true: every collider is a trigger.
    bool isTrigger() const { return true; }
    // The Rigidbody2D the collider moves with, or nullptr (an implicit kinematic body).
    Rigidbody2D* attachedRigidbody() const;

    // The shape in the body's frame (used by Physics2DSystem).
    virtual ColliderDesc Describe() const = 0;
    // Changes each time the shape changes (the system rebuilds it).
    std::uint32_t shapeVersion() const { return shapeVersion_; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    // Template fields: offset, isTrigger (false is refused with a warning: every collider is a trigger).
    template <class V>
    void ZxVisitComponentFields(V& visit) {
        visit("offset", offset_);
        visit("isTrigger", isTrigger_);
    }
    void OnLoaded() override;

protected:
    // Call after a shape field changed.
    void ShapeChanged();

private:
    void Refresh();

    Vec2 offset_{};
    bool isTrigger_ = true;
    std::uint32_t shapeVersion_ = 1;
};

}  // namespace engine
