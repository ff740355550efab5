#pragma once
// The player's pooled bullets. ShipBulletBase is what every player bullet has (its kind, its
// damage, the view it lives in); ShipBulletNormal flies along its facing and deals its damage
// through the contact damage on its own object: most kinds explode at the first hit, and every
// kind is recycled without an explosion once it leaves the view (0.5 past a side or the top, 2
// below the bottom). A spawner sets speed, facing and damage, then calls Initialized.
//
//     auto* b = PoolExtensions::Spawn<ShipBulletNormal>(path, muzzle + row.offset);
//     b->transform().SetLocalRotation(row.eulerAngle.z);
//     b->SetSpeedMovement(speed); b->SetDirect(b->transform().up()); b->damage = 1.1f;
//     b->Initialized();
#include "engine/core/Component.h"
#include "engine/core/FieldList.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/data/core/EnumDefine.h"

#include <cstdint>
#include <string>

namespace game {

class ShipDamagePerSecends;

class ShipBulletBase : public engine::Component {
public:
    // "damage" is authored on bullets no spawner sets it for (skill rockets).
    ZX_COMPONENT_FIELDS(engine::Component, idBullet, damage)

    virtual ShipBulletBase& Initialized();
    // Back to the pool.
    virtual void Remove();
    float Damage() const { return damage; }

    float damage = 0.0f;
    engine::Vec2 maxSize{};
    EnumDefine::IDBullet idBullet = EnumDefine::IDBullet::Bullet_None_1;
};

class ShipBulletNormal : public ShipBulletBase {
public:
    ZX_COMPONENT_FIELDS(ShipBulletBase, speedMovement, coll2D_, efExplosion, typeGetDamage)

    // Whether a point is out of play for a view of that half size.
    static bool IsOutOfScene(engine::Vec3 position, engine::Vec2 maxSize);

    ShipBulletBase& Initialized() override;
    // After a hit: the explosion, then back to the pool.
    virtual void RecycleBullet();
    // A bullet of the plain kinds (this one and BulletMuiltiDirection) leaves the update list:
    // the Flight kernel runs its frame with every other such bullet (engine/core/UpdateBatch.h).
    void OnEnable() override;
    void Update() override;

    void SetDirect(engine::Vec2 value);
    void SetDirect(float angle);
    void SetSpeedMovement(float value) { speedMovement = value; }
    // Recycles the bullet (no explosion) once it is out of the view; true when it did.
    bool CheckOutScene();
    ShipDamagePerSecends* damagePerSecends() const;

    float speedMovement = 10.0f;
    std::string efExplosion;
    engine::Vec2 direction{0.0f, 1.0f};
    EnumDefine::TypeGetDamage typeGetDamage = EnumDefine::TypeGetDamage::Normal;

protected:
    void SpawnExplosion();
    // Turns the object's up axis along a direction.
    void FaceAlong(engine::Vec2 along);

    engine::Ref<ShipDamagePerSecends> coll2D_;

private:
    class Flight;
    // One frame of a plain bullet: a step along its facing at its speed, then the view check.
    void Fly(float dt);
};

// Pierces: every enemy it passes through is hit once and shows the explosion.
class BulletMuiltiDirection : public ShipBulletNormal {
public:
    void RecycleBullet() override { SpawnExplosion(); }
};

// Weaves sideways between start x - distanceUpDown and start x + distanceUpDown while rising.
class ShipBullet07 : public ShipBulletNormal {
public:
    ZX_COMPONENT_FIELDS(ShipBulletNormal, speedAxisX, distanceUpDown)
    ShipBulletBase& Initialized() override;
    void Update() override;

    float speedAxisX = 0.2f;
    float distanceUpDown = 1.0f;
    engine::Vec3 startPosition{};

private:
    float templateSpeedAxisX_ = 0.2f;
    void OnLoaded() override { templateSpeedAxisX_ = speedAxisX; }
};

// Flies straight for timeDelayTarget seconds (real time), then turns toward the enemy the wave
// manager names (the lowest live one) and keeps it while it lives; fixed speed 10.
class RocketFollow : public ShipBulletNormal {
public:
    ZX_COMPONENT_FIELDS(ShipBulletNormal, speedTarget, timeDelayTarget)
    ShipBulletBase& Initialized() override;
    void Update() override;

    float speedTarget = 5.0f;
    float timeDelayTarget = 0.5f;
    bool canTarget = false;
    engine::Ref<engine::Transform> enemyTarget;

private:
    bool TargetAlive() const;
    engine::TaskHandle arm_;
};

// A drone-3 bullet: rises until an enemy comes within 2 units (a collider on the layers of
// `layerCheck` whose object is tagged "Enemy"), then bends toward it, turning by 10 x frame time.
class Drone3Bullet : public ShipBulletNormal {
public:
    ZX_COMPONENT_FIELDS(ShipBulletNormal, layerCheck)
    static constexpr float kRadius = 2.0f;
    static constexpr float kTurn = 10.0f;

    ShipBulletBase& Initialized() override;
    void Update() override;
    // The direction after one frame of turning toward `toTarget` (a unit vector).
    static engine::Vec2 Steer(engine::Vec2 direction, engine::Vec2 toTarget, float dt);

    engine::Ref<engine::SceneObject> targetEnemy;
    std::uint32_t layerCheck = 0;
};

// Whether an object belongs to an enemy: it or one of its parents is tagged "Enemy" (the hit
// collider of a body sits on a child of the tagged body).
bool TaggedEnemy(const engine::SceneObject& object);

}  // namespace game
