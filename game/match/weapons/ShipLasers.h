#pragma once
// The squad's beams. A beam is a two-point line from its origin to the nearest enemy body in its
// path (or to the edge of the view) and damages that one enemy every fireRate seconds of game
// time while it stays the nearest; a new nearest enemy is hit at once.
//
//   ShipAttackLaserComponent  the attack kind Laser: places one beam per attack row, kept on
//                             until PauseAttack.
//   ShipBulletLaser           the straight beam (always cast straight up).
//   ShipBulletLaserRotate     a beam that sweeps between 75 and 105 degrees (the laser gun's).
//   Drone5BulletLaser         a drone beam that pulses at the lowest enemy once a second, on for
//                             0.2 s of real time.
//   ShipLaserGloble           a rising globe with a short vertical beam between two balls that
//                             hits everything it touches (the laser-globe skill).
//   GunLaser                  the laser-beam skill's gun: rises, shakes and fires a sweeping beam.
//
//     beam->startWidth = 0.12f; beam->damage = 3.0f; beam->SetFireRate(0.15f);
//     beam->Initialized();
//     beam->Remove();                                   // line cleared, back to the pool
#include "engine/core/FieldList.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/physics/components/Physics2DHit.h"
#include "engine/task/Task.h"
#include "game/match/weapons/ShipAttackerBase.h"
#include "game/match/weapons/ShipBulletNormal.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class LineRenderer;
class SceneObject;
class Transform;
}  // namespace engine

namespace game {

class ShipBulletLaser;

class ShipAttackLaserComponent : public ShipAttackerBase {
public:
    EnumDefine::TypeAttack typeAttack() const override { return EnumDefine::TypeAttack::Laser; }
    void PauseAttack() override;
    const std::vector<engine::Ref<ShipBulletLaser>>& BulletLasers() const { return bulletLasers; }

protected:
    float RowArgument() const override { return typeAttackData_.GetWithBulletLaser(); }
    // The float is the beam's width.
    void CreateBullet(const AttackData& row, float width, float damage) override;

private:
    std::vector<engine::Ref<ShipBulletLaser>> bulletLasers;
    engine::Ref<ShipBulletLaser> bulletCreate;
};

class ShipBulletLaser : public ShipBulletBase {
public:
    static constexpr float STEP = 1.1f;        // spacing of the sparks along the beam
    static constexpr float kCastLength = 15.0f;

    template <class V>
    void ZxVisitComponentFields(V& visit) {
        ShipBulletBase::ZxVisitComponentFields(visit);
        visit("startWidth", startWidth);
        visit("layerDetect", layerDetect);
        visit("lineRenderer", lineRenderer_);
        visit("efHit", efHit_);
        // The rhythm of a beam no component sets (the laser gun's) comes from here.
        visit("fireRate", fireRate, [](float v) { return v > 0.0f ? std::string() : "must be above 0"; });
        visit("laserEfxPref", laserEfxPref);
        visit("timeCreateLaserEfx", timeCreateLaserEfx);
    }

    ShipBulletBase& Initialized() override;
    void Remove() override;
    void Update() override;

    void SetStartWith(float width) { startWidth = width; }
    float FireRate() const { return fireRate; }
    void SetFireRate(float value) { fireRate = value; }
    // The enemy object the beam is on (null: none).
    engine::ObjectId TargetId() const { return IdTarget; }
    // The beam's end point as drawn this frame.
    engine::Vec3 EndPoint() const;
    engine::Vec2 Direction() const { return direction; }

    float startWidth = 0.2f;
    int layerDetect = 0;
    float fireRate = 0.2f;
    std::string laserEfxPref;
    float timeCreateLaserEfx = 0.1f;

protected:
    virtual void CreateLaser();
    // Changes the target to the hit's object (a null id and no hit: none).
    virtual void TakeDame(engine::ObjectId newId, const engine::Physics2DHit* hit);
    // The nearest hit along `along` that carries an enemy body, or nullptr; `length` is how far
    // the beam is drawn without one.
    const engine::Physics2DHit* CastForEnemy(engine::Vec2 along, float length);
    // Where a beam along `along` leaves the view when nothing stops it.
    engine::Vec3 EdgeOfView(engine::Vec2 along) const;
    void DrawTo(engine::Vec3 end);
    void StopRhythm();
    void makeEft();
    float Now() const;

    engine::ObjectId IdTarget{};
    engine::Vec2 direction{0.0f, 1.0f};
    float timeLastEfx = 0.0f;
    engine::Ref<engine::LineRenderer> lineRenderer_;
    engine::Ref<engine::Transform> efHit_;

private:
    engine::Task TimeDamagePerSeconds(engine::Ref<engine::SceneObject> target, float rate);
    engine::TaskHandle IEnumeTarget;
    std::vector<engine::Physics2DHit> hits_;
};

class ShipBulletLaserRotate : public ShipBulletLaser {
public:
    ZX_COMPONENT_FIELDS(ShipBulletLaser, speedAngle)
    static engine::Vec2 FloatToAngle(float degrees);
    static engine::Vec3 GetPosition2(engine::Vec2 hitPoint, engine::Vec2 along, engine::Vec3 origin);

    float CurAngle() const { return curAngle; }
    void SetCurAngle(float value) { curAngle = value; }

    float curAngle = 90.0f;
    float speedAngle = 2.0f;

protected:
    void CreateLaser() override;
};

class Drone5BulletLaser : public ShipBulletLaser {
public:
    ShipBulletBase& Initialized() override;
    void Remove() override;
    void Update() override;
    void TurnOffLaser();
    bool StatusOn() const { return statusOn; }
    float TimeNextTarget() const { return timeNextTarget; }

protected:
    void CreateLaser() override;

private:
    engine::Task PulseEnd();
    engine::Ref<engine::Transform> enemyTarget;
    float timeNextTarget = 0.0f;
    bool statusOn = true;
    engine::TaskHandle tween;
};

class ShipLaserGloble : public ShipBulletNormal {
public:
    ZX_COMPONENT_FIELDS(ShipBulletNormal, radius, lineRenderer_, ballOne_, ballTwo_, render_)
    ShipBulletBase& Initialized() override;
    void Update() override;
    void SetRadius(float value) { radius = value; }

    float radius = 2.0f;

private:
    engine::Ref<engine::LineRenderer> lineRenderer_;
    engine::Ref<engine::Transform> ballOne_, ballTwo_, render_;
};

class GunLaser : public engine::Component {
public:
    ZX_COMPONENT_FIELDS(engine::Component, bulletPrefab, offset, withLaser)
    void Init(float damage);
    void StartLaser();
    void GunRecycle();
    void OnDisable() override;
    ShipBulletLaser* Beam() const { return bulletCreate.Get(); }

    std::string bulletPrefab;
    engine::Vec3 offset{};
    float withLaser = 0.5f;
    float damage = 0.0f;

private:
    engine::Task Rise();
    engine::Task Sink();
    engine::Ref<ShipBulletLaser> bulletCreate;
    engine::TaskHandle tween;
};

}  // namespace game
