#pragma once
// The fire of an enemy, and the base of every boss attack phase. It fires from its fire points
// in order; at each point a volley: a fan of colBullet columns diffAngleCol degrees apart (from
// the right-hand column to the left-hand one), each column rowBullet bullets timeRowDelay apart,
// with the fan's directions set by the style. Volleys repeat in cycles with a firerate pause
// after each, until the fire is stopped. A point carrying a particle effect (itself or a child)
// flashes it and waits 1 s before each bullet. All waits are on game time.
//
//     attack.firerate = wave.FireRate; attack.InitFire();   // the wave manager picks a shooter
//     attack.StopFire();                                     // a dive begins
#include "engine/core/Component.h"
#include "engine/core/FieldList.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/task/Task.h"
#include "engine/task/TaskHandle.h"

#include <string>
#include <vector>

namespace engine {
class Transform;
}

namespace game {

class BulletBase;
class EnemyBase;

enum class StyleBullet { DEFAUL = 0, RANDOM = 1, TARGET = 2, DEFAUL_TARGET = 3, DEFAULT_INPUT = 4 };
ZX_ENUM_NAMES(StyleBullet, {"DEFAUL", StyleBullet::DEFAUL}, {"RANDOM", StyleBullet::RANDOM},
              {"TARGET", StyleBullet::TARGET}, {"DEFAUL_TARGET", StyleBullet::DEFAUL_TARGET},
              {"DEFAULT_INPUT", StyleBullet::DEFAULT_INPUT})

class EnemyAttackBase : public engine::Component {
public:
    static constexpr float kNoWait = 0.001f;
    static constexpr float kFlashWait = 1.0f;

    // Template fields: {"firerate": 3, "attackPoints": ["Render/Gun", "Render/Gun2"],
    // "timePointDelay": 0, "colBullet": 1, "timeColDelay": 0, "diffAngleCol": 10, "rowBullet": 1,
    // "timeRowDelay": 0.2, "styleBullet": "DEFAUL", "bulletPre": "Prefabs/Bullets/EnemyRound",
    // "bulletSpeed": 5}.
    ZX_COMPONENT_FIELDS(engine::Component, firerate, attackPoints, timePointDelay, colBullet, timeColDelay,
                        diffAngleCol, rowBullet, timeRowDelay, styleBullet, bulletPre, bulletSpeed)

    void Awake() override;
    void OnDisable() override { StopProcess(); }
    void OnDestroy() override { StopProcess(); }

    // Starts the fire loop afresh (volleys under way go on).
    virtual void InitFire();
    // Stops the fire loop; a running laser of a laser attack is recycled.
    void StopFire();
    // Stops every task of the component and the tweens of its transform.
    virtual void StopProcess();
    void SetFireRate(float value) { firerate = value; }
    bool IsFiring() const { return fireLoop_.IsRunning(); }

    // The unit vector from the object to the ship (the origin while no ship is in play).
    static engine::Vec2 DirectTargetPlayer(const engine::Transform& obj);
    // Minus the unsigned angle between +x and the direction to the ship: -180..0 degrees.
    static float AngleTargetPlayer(const engine::Transform& obj);
    // The angle of the first (right-hand) column of a fan at a point, by style.
    float FirstColumnAngle(const engine::Transform& point) const;

    std::vector<engine::Transform*> AttackPoints() const;

    float firerate = 3.0f;
    std::vector<engine::Ref<engine::Transform>> attackPoints;
    float timePointDelay = 0.0f;
    int colBullet = 1;
    float timeColDelay = 0.0f;
    float diffAngleCol = 10.0f;
    int rowBullet = 1;
    float timeRowDelay = 0.2f;
    StyleBullet styleBullet = StyleBullet::DEFAUL;
    std::string bulletPre;
    float bulletSpeed = 5.0f;

protected:
    virtual engine::Task Fire();
    virtual engine::Task FireBulletPoint(engine::Ref<engine::Transform> parSys);
    virtual engine::Task SpawnColBullet(engine::Ref<engine::Transform> parSys, float angleBullet);
    // Plays the muzzle flash of a point (on itself, or on a child unless pointOnly); false without one.
    static bool PlayFlash(engine::Transform& point, bool pointOnly);

    engine::Ref<BulletBase> bullet;
    engine::Ref<EnemyBase> eBase;

private:
    engine::TaskHandle fireLoop_;
};

}  // namespace game
