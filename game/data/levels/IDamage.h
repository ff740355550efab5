#pragma once
// A contact-damage listener of a collider: told when another object starts and stops touching it.

namespace engine {
class SceneObject;
}  // namespace engine

namespace game {

class IDamage {
public:
    virtual ~IDamage() = default;
    virtual void OnEnterColliderDamage(engine::SceneObject& other) = 0;
    virtual void OnExitColliderDamage(engine::SceneObject& other) = 0;

protected:
    IDamage() = default;
    IDamage(const IDamage&) = default;
    IDamage& operator=(const IDamage&) = default;
};

}  // namespace game
