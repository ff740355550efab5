#pragma once
// Every enemy and boss bullet: a pooled object with a 2D rigid body and a trigger collider that
// flies straight, hurts the player's ship on contact ("Player" tag, ITakeDamage) and goes back to
// its pool after a hit (with its hit effect) or when it leaves the view: past a side or the
// bottom by 1 unit, or more than 2 units above the top. Angles are degrees from +x, counter-
// clockwise (-90 is straight down). Each spawn starts with its template's speed and damage, so
// a spawner that sets neither never inherits another spawner's values.
//
//     auto* b = PoolExtensions::Spawn<BulletBase>(path, point.position());
//     b->SetDirect(-90.0f); b->SetDamage(8); b->SetSpeed(5); b->Init();
#include "engine/core/Component.h"
#include "engine/core/FieldList.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "game/data/core/EnumDefine.h"

#include <string>

namespace engine {
class Rigidbody2D;
}

namespace game {

class BulletBase : public engine::Component {
public:
    // Template fields: {"speed": 5, "direction": [0, -1], "dame": 1, "psRecycle": "Prefabs/...",
    // "typeAttack": "Laser"}.
    ZX_COMPONENT_FIELDS(engine::Component, speed, direction, dame, psRecycle, typeAttack)

    virtual void SetDirect(engine::Vec2 direction);
    virtual void SetDirect(float angle);
    // Starts the bullet with its own direction, speed and damage.
    virtual void Init();
    virtual void Init(engine::Vec2 direction, float speed, float dame);
    // Gives the body its velocity.
    virtual void Active();
    virtual void RecycleBullet();

    void SetDamage(float damage) { dame = damage; }
    void SetSpeed(float value) { speed = value; }
    float GetSpeed() const { return speed; }
    EnumDefine::TypeAttack TypeAttack() const { return typeAttack; }
    // Recycles the bullet (no hit effect) once it has left the view; true when it did.
    bool CheckOutScene();
    // The unit vector from the bullet to the ship (to the origin while no ship is in play).
    engine::Vec2 DirectTargetPlayer() const;
    // Whether a point lies out of play for a view of that half size.
    static bool IsOutOfScene(engine::Vec3 position, engine::Vec2 maxSize);
    // The velocity the bullet flies with (its body's, or its own without one).
    engine::Vec2 Velocity() const;

    void Awake() override;
    // A plain bullet flown by its body leaves the update list: the Flight kernel runs its frame
    // together with every other such bullet (engine/core/UpdateBatch.h).
    void OnEnable() override;
    void Update() override;
    void OnTriggerEnter2D(engine::SceneObject& other) override;

    float speed = 5.0f;
    float dame = 1.0f;
    EnumDefine::TypeAttack typeAttack = EnumDefine::TypeAttack::None;

private:
    float templateSpeed_ = 5.0f;

public:
    // What a frame of flight reads lies on one cache line of its own (the component is aligned
    // to it): the direction, the view's half size, the transform and how the bullet faces. A
    // frame of 2,000 bullets loads one line of each, not the whole component.
    alignas(64) engine::Vec2 direction{0.0f, -1.0f};
    engine::Vec2 maxSize{};

private:
    // Its object's transform, kept from Awake on for the kernel's loop (before, looked up).
    engine::Transform* own_ = nullptr;
    // The last facing turned along and its rotation: most bullets fly one way all their life.
    engine::Vec2 facedAlong_{};
    float facedRotation_ = 0.0f;
    bool faced_ = false;

public:
    std::string psRecycle;
    engine::Tween tweenTimeLife;

protected:
    // The contact handler: a live bullet touching the ship hurts it and is recycled.
    void HitPlayer(engine::SceneObject& other);
    void SetVelocity(engine::Vec2 velocity);
    // Turns the object's up axis along a direction.
    void FaceAlong(engine::Vec2 along);

    engine::Ref<engine::Rigidbody2D> rg2D;

private:
    class Flight;
    // One frame of a bullet its body moves: the turn along its direction, then the view check.
    void Fly();

    engine::Transform& Own() const { return own_ != nullptr ? *own_ : transform(); }
    float templateDame_ = 1.0f;
    engine::Vec2 velocity_{};
    // Whether a body flies the bullet, as found when it was last enabled: a bullet's body
    // comes and goes with the bullet, and the update skips the look-up.
    bool flownByBody_ = false;
};

}  // namespace game
