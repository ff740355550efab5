#pragma once
// The column fire of the later bosses' phases: the base rows of one column (muzzle flash and
// its 1 s wait, spawn at the point, direction by style, the boss's bullet damage, the phase's
// speed), with hooks for a phase that shapes its bullets: how many rows and how fast at a
// point, what a bullet gets before its Init, and what the phase does with it after.
#include "engine/core/Ref.h"
#include "engine/task/Task.h"
#include "game/enemies/bosses/ProcessAttack.h"

namespace engine {
class Transform;
}

namespace game {

class BulletBase;

class ColumnPhase : public ProcessAttack {
public:
    // The entry of a fire point in attackPoints, or -1.
    int PointIndex(const engine::Transform& point) const;

protected:
    engine::Task SpawnColBullet(engine::Ref<engine::Transform> parSys, float angleBullet) override;
    virtual int RowsAt(const engine::Transform&) const { return rowBullet; }
    virtual float SpeedAt(const engine::Transform&) const { return bulletSpeed; }
    virtual void BeforeInit(BulletBase&, const engine::Transform&) {}
    virtual void AfterInit(BulletBase&) {}
};

}  // namespace game
