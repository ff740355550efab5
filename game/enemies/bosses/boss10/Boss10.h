#pragma once
// Boss 10, the Void Carrier: a homing bullet that re-aims at the ship every delayFollow seconds
// for timeFollow seconds of real time and then flies straight on, and a phase whose rows turn a
// little further with every bullet (column angle + k * angleRotate) and the other way on the
// next turn.
#include "engine/core/FieldList.h"
#include "engine/core/Ref.h"
#include "engine/task/Task.h"
#include "engine/tween/Tween.h"
#include "game/enemies/bosses/ProcessAttack.h"
#include "game/enemies/bullets/BulletBase.h"

namespace game {

class B10BulletFollow : public BulletBase {
public:
    // Template fields: BulletBase's and {"timeFollow": 3, "delayFollow": 0.2}.
    ZX_COMPONENT_FIELDS(BulletBase, timeFollow, delayFollow)

    void Init() override;
    void Active() override;
    void OnDisable() override;

    float timeFollow = 3.0f;
    float delayFollow = 0.2f;
    bool IsFollow = true;

private:
    engine::Task FollowLoop();
    engine::Tween followEnd_;
};

class B10ProcessAttack3 : public ProcessAttack {
public:
    // Template fields: ProcessAttack's and {"angleRotate": 10} (degrees added per row).
    ZX_COMPONENT_FIELDS(ProcessAttack, angleRotate)

    void EndProcess() override;

    float angleRotate = 10.0f;

protected:
    engine::Task SpawnColBullet(engine::Ref<engine::Transform> parSys, float angleBullet) override;
};

}  // namespace game
