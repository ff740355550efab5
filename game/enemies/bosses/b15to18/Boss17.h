#pragma once
// Boss 17: spiralling arrows (B17BulletArrow: out at speedRadius units per second while orbiting
// their spawn point at speedAngle degrees per second); growing bullets (B17BulletGrowUp) that
// double in size and burst into a ring of arrows; hovering bullets (B17BulletDelay) that stop
// after timeMove and are dropped one by one; and its four phases: growing bullets, hover and
// drop from the centre, a laser sweeping within rangeAngle of straight down, and arrows fired
// from the middle of the screen.
#include "engine/core/FieldList.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/task/Task.h"
#include "engine/tween/Tween.h"
#include "game/enemies/bosses/b15to18/ColumnPhase.h"
#include "game/enemies/bullets/BulletBase.h"

#include <string>
#include <vector>

namespace game {

class B17ProcessAttack2;

class B17BulletArrow : public BulletBase {
public:
    // Template fields: BulletBase's and {"speedAngle": 20, "speedRadius": 2}.
    ZX_COMPONENT_FIELDS(BulletBase, speedAngle, speedRadius)

    using BulletBase::Init;
    using BulletBase::SetDirect;
    // The direction of the angle; the arrow faces along its orbit (a quarter turn to the left).
    void SetDirect(float angle) override;
    void Init(engine::Vec2 direction, float speed, float dame) override;
    void Active() override {}
    void Update() override;

    void SetSpeedAngle(float value) { speedAngle = value; }
    void SetSpeedRadius(float value) { speedRadius = value; }
    engine::Vec3 OrigPosition() const { return origPosition; }

    float speedAngle = 20.0f;
    float speedRadius = 2.0f;

private:
    engine::Vec3 origPosition{};
};

class B17BulletGrowUp : public BulletBase {
public:
    // Template fields: BulletBase's and {"timeGrowUp": 2, "numberBullet": 16, "speedAngle": 20,
    // "speedRadius": 2, "bulletPref": "Prefabs/Bullets/Boss17Arrow"}.
    ZX_COMPONENT_FIELDS(BulletBase, timeGrowUp, numberBullet, speedAngle, speedRadius, bulletPref)

    using BulletBase::Init;
    void Init() override;
    void Active() override {}
    void Update() override;
    void OnDisable() override;
    // The burst: numberBullet arrows from 90 degrees round, then the bullet goes back to its pool.
    void SpawnBullet();
    // The angle of arrow i of a burst of n.
    static float BurstAngle(int i, int n) { return 90.0f + static_cast<float>(i) * 360.0f / static_cast<float>(n); }

    void SetTimeGrowUp(float value) { timeGrowUp = value; }
    void SetNumberBullet(int value) { numberBullet = value; }
    void SetSpeedAngle(float value) { speedAngle = value; }
    void SetSpeedRadius(float value) { speedRadius = value; }

    float timeGrowUp = 2.0f;
    int numberBullet = 16;
    float speedAngle = 20.0f;
    float speedRadius = 2.0f;
    std::string bulletPref;

private:
    engine::Tween grow_;
};

// Flies for timeMove seconds of real time, then hovers until its phase drops it straight down
// at five times the speed it was fired with.
class B17BulletDelay : public BulletBase {
public:
    static constexpr float kDropFactor = 5.0f;

    // Template fields: BulletBase's and {"timeMove": 0.2}.
    ZX_COMPONENT_FIELDS(BulletBase, timeMove)

    using BulletBase::Init;
    void Init() override;
    void Active() override {}
    void RecycleBullet() override;
    void Update() override;
    void OnDisable() override;
    void SupperMove();

    void SetTimeMove(float value) { timeMove = value; }
    void SetProcess(B17ProcessAttack2* value);
    float OrigSpeed() const { return origSpeed; }

    float timeMove = 0.2f;
    engine::Tween tween;

private:
    // Leaves its phase's drop list (once per life).
    void LeaveProcess();

    float origSpeed = 2.0f;
    engine::Ref<B17ProcessAttack2> process;
};

// Growing bullets from every point; the turn ends timeGrowUp after the last point started.
class B17ProcessAttack : public ColumnPhase {
public:
    // Template fields: ProcessAttack's and {"timeGrowUp": 2, "numberBullet": 16, "speedAngle": 20,
    // "speedRadius": 2}.
    ZX_COMPONENT_FIELDS(ProcessAttack, timeGrowUp, numberBullet, speedAngle, speedRadius)

    void OnDestroy() override;

    float timeGrowUp = 2.0f;
    int numberBullet = 16;
    float speedAngle = 20.0f;
    float speedRadius = 2.0f;

protected:
    engine::Task Fire() override;
    void BeforeInit(BulletBase& shot, const engine::Transform& point) override;
};

// Scattered bullets that stop and hover, dropped one at a time in random order from the centre.
class B17ProcessAttack2 : public ColumnPhase {
public:
    static constexpr float kSettle = 0.5f;

    // Template fields: ProcessAttack's and {"timeMoveCenter": 1, "timeDropBullet": 1, "timeMove": 0.2}.
    ZX_COMPONENT_FIELDS(ProcessAttack, timeMoveCenter, timeDropBullet, timeMove)

    void InitFire() override;
    void StopProcess() override;
    void RemoveBullet(B17BulletDelay* bullet);
    engine::Task DropeBullet();
    std::size_t Hovering() const { return b17BulletDelays.size(); }

    float timeMoveCenter = 1.0f;
    float timeDropBullet = 1.0f;
    float timeMove = 0.2f;

protected:
    engine::Task Fire() override;
    void BeforeInit(BulletBase& shot, const engine::Transform& point) override;
    void AfterInit(BulletBase& shot) override;

private:
    std::vector<engine::Ref<B17BulletDelay>> b17BulletDelays;
};

// The first laser of lstBulletLaser sweeps between -90 - rangeAngle and -90 + rangeAngle.
class B17ProcessAttack3 : public ProcessAttackLaser {
public:
    static constexpr float kCentreTime = 0.5f;
    static constexpr float kBeforeSweep = 1.0f;
    static constexpr float kSweepTime = 3.0f;

    // Template fields: ProcessAttackLaser's and {"speedAngle": 30, "rangeAngle": 30}.
    ZX_COMPONENT_FIELDS(ProcessAttackLaser, speedAngle, rangeAngle)

    void InitFire() override;
    void Update() override;
    bool Sweeping() const { return canLaserRotate; }
    float CurAngle() const { return curAngle; }
    float CurSpeed() const { return curSpeed; }

    float speedAngle = 30.0f;
    float rangeAngle = 30.0f;

protected:
    engine::Task Fire() override;

private:
    bool canLaserRotate = false;
    float curAngle = -90.0f;
    float curSpeed = 30.0f;
};

// Arrows fired from the middle of the screen; the boss goes back between turns.
class B17ProcessAttack4 : public ColumnPhase {
public:
    static constexpr float kToCentre = 1.0f;
    static constexpr float kBack = 3.0f;
    static constexpr float kStartPause4 = 0.5f;

    // Template fields: ProcessAttack's and {"speedAngle": 20, "speedRadius": 2}.
    ZX_COMPONENT_FIELDS(ProcessAttack, speedAngle, speedRadius)

    void InitFire() override;
    void EndProcess() override;

    float speedAngle = 20.0f;
    float speedRadius = 2.0f;

protected:
    void BeforeInit(BulletBase& shot, const engine::Transform& point) override;

private:
    engine::Vec2 origPosition{};
};

}  // namespace game
