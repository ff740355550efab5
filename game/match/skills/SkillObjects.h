#pragma once
// What the skills put into play besides bullets, beams and drones.
//
// PowBase: a pow spirals out from where it was spawned (its hitting part moves outward while the
// pow turns) and hits every enemy it touches at once and every second; it disappears after its
// life in real time, also while the game is paused.
//
//     PoolExtensions::Spawn<PowBase>(path, at)->Initialize(10.0f, damage);
//
// BulletBallAround: a ball that circles its parent while its radius swings between minRadius
// and maxRadius; a ball that does not loop goes back to its pool once it comes back inside
// minRadius. It never explodes on a hit: it hits every enemy it touches once a second.
//
//     ball->damage = 2.0f;
//     ball->Initialized(5.0f, 1.0f, 2.0f, 5.0f, 1.0f, true);
#include "engine/core/FieldList.h"
#include "engine/core/Ref.h"
#include "engine/task/Task.h"
#include "game/match/weapons/ShipBulletNormal.h"

#include <string>

namespace engine {
class Transform;
}

namespace game {

class ShipDamagePerSecends;

class PowBase : public engine::Component {
public:
    ZX_COMPONENT_FIELDS(engine::Component, speedRadius, speedRotate, tf_, damagePerSecends_, fxHit)
    void Initialize(float timeLive, float damage);
    void Update() override;
    void Remove();
    engine::Transform* HitPart() const { return tf_.Get(); }

    float speedRadius = 10.0f;
    float speedRotate = -50.0f;
    std::string fxHit;

private:
    void SpawFxHit();
    engine::Task Life(float seconds);
    engine::Ref<engine::Transform> tf_;
    engine::Ref<ShipDamagePerSecends> damagePerSecends_;
    engine::TaskHandle life_;
};

class BulletBallAround : public ShipBulletNormal {
public:
    ZX_COMPONENT_FIELDS(ShipBulletNormal, maxRadius, minRadius, speedRadius, speedAngle)
    using ShipBulletNormal::Initialized;
    ShipBulletBase& Initialized(float maxRadius, float minRadius, float speedRadius, float speedAngle, float scale,
                                bool loop);
    void Update() override;
    // Hits never end the ball.
    void RecycleBullet() override {}

    float maxRadius = 4.0f;
    float minRadius = 0.2f;
    float speedRadius = 0.2f;
    float speedAngle = 2.0f;
    float distance = 0.0f;
    bool loop = false;

private:
    engine::Ref<engine::Transform> parentTrans;
};

}  // namespace game
