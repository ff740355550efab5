/*
 * Holds a body's type and velocity and passes changes on to the world's Physics2DSystem, if there
 * is one. The hooks and a type change all end in Refresh, which hands over the object; the getters
 * ask the live body first and fall back to the component or transform.
 */
#include "engine/physics/components/Rigidbody2D.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/components/Physics2DSystem.h"

#include <string>

namespace engine {

void Rigidbody2D::SetBodyType(BodyType type) {
    if (type == bodyType_) return;
    bodyType_ = type;
    if (awake()) Refresh();
}

Vec2 Rigidbody2D::velocity() const {
    if (awake()) {
        // Gravity changes a Dynamic body's velocity without touching velocity_, so the body's own
        // value comes first.
        if (const Physics2DSystem* system = Physics2DSystem::Of(world())) {
            if (auto v = system->physics().VelocityOf(system->BodyOf(gameObject()))) return {v->x, v->y};
        }
    }
    return velocity_;
}

void Rigidbody2D::SetVelocity(Vec2 velocity) {
    // Stored before the awake check, so a velocity set early is kept.
    velocity_ = velocity;
    if (!awake()) return;
    if (Physics2DSystem* system = Physics2DSystem::Of(world())) {
        system->physics().SetVelocity(system->BodyOf(gameObject()), {velocity.x, velocity.y});
    }
}

Vec2 Rigidbody2D::position() const {
    if (awake()) {
        if (const Physics2DSystem* system = Physics2DSystem::Of(world())) {
            if (auto p = system->physics().PositionOf(system->BodyOf(gameObject()))) return {p->x, p->y};
        }
        return transform().position().xy();
    }
    return {};
}

void Rigidbody2D::OnEnable() { Refresh(); }
void Rigidbody2D::OnDisable() { Refresh(); }
void Rigidbody2D::OnDestroy() { Refresh(); }

void Rigidbody2D::Refresh() {
    if (Physics2DSystem* system = Physics2DSystem::Of(world())) system->Refresh(gameObject());
}

}  // namespace engine
