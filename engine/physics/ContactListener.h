#pragma once
// Receives trigger contacts from a PhysicsWorld. Every call happens after the
// physics step (never inside it), once for each side of a touching pair of bodies:
// `self` is the owner receiving the call, `other` the owner of the other body.
#include "engine/physics/BodyHandle.h"

namespace engine {

class ContactListener {
public:
    virtual ~ContactListener() = default;
    // The pair began touching during the last step.
    virtual void OnContactEnter(PhysicsOwner self, PhysicsOwner other) { (void)self, (void)other; }
    // The pair is touching after the last step; sent once per Step for every
    // touching pair, including the step that sent the enter (after it).
    virtual void OnContactStay(PhysicsOwner self, PhysicsOwner other) { (void)self, (void)other; }
    // The pair stopped touching: separated, a body was disabled or destroyed, a
    // collider was removed or the layers stopped colliding. Only sides that
    // received the enter receive the exit, exactly once.
    virtual void OnContactExit(PhysicsOwner self, PhysicsOwner other) { (void)self, (void)other; }
};

}  // namespace engine
