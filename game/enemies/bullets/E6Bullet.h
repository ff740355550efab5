#pragma once
// A held bullet: it stands where it was spawned for timeTaget seconds of real time (the hold
// goes on while the battle is paused), then flies along its up axis. Every use holds for the
// full time: recycling cancels a pending hold.
#include "engine/task/Task.h"
#include "game/enemies/bullets/BulletBase.h"

namespace game {

class E6Bullet : public BulletBase {
public:
    // Template fields: BulletBase's and {"timeTaget": 0.6}.
    ZX_COMPONENT_FIELDS(BulletBase, timeTaget)
    void Init() override;
    using BulletBase::Init;
    void Active() override;

    float timeTaget = 0.5f;
    bool target = true;

private:
    engine::Task Hold();
    engine::Task Release();
};

}  // namespace game
