#pragma once
// Boss 6: a bullet that glides in 1.5 s to where the ship was when it was fired, and a phase of
// two crossing sweeps from its last fire point (RIGHT from -90 - s to -90 + s, LEFT back the same
// way, s being half the fan's spread); its turns follow each other at once.
#include "engine/core/Ref.h"
#include "engine/task/Task.h"
#include "game/enemies/bosses/ProcessAttack.h"
#include "game/enemies/bullets/BulletBase.h"

namespace game {

class B6BulletAttack3 : public BulletBase {
public:
    static constexpr float kGlideTime = 1.5f;

    // Template fields: BulletBase's and {"timeTarget": 1.5}.
    ZX_COMPONENT_FIELDS(BulletBase, timeTarget)

    void Active() override;

    float timeTarget = 1.5f;
};

class B6ProcessAttack2 : public ProcessAttack {
public:
    enum class Side { RIGHT = 0, LEFT = 1 };

    void InitFire() override;
    void EndProcess() override;

protected:
    engine::Task Fire() override;
    virtual engine::Task FireBulletPointSide(engine::Ref<engine::Transform> parSys, Side side);
};

}  // namespace game
