#pragma once
// A star burst: it flies for timeDrop seconds of real time, stops, fires five bullets of its
// burst template 72 degrees apart from a random angle, and is removed 2 s (real time) later
// without its hit effect. Recycling it cancels a pending burst and a pending removal.
#include "engine/task/Task.h"
#include "game/enemies/bullets/BulletBase.h"

#include <string>

namespace game {

class E8Bullet5Laser : public BulletBase {
public:
    static constexpr int kBurstCount = 5;
    static constexpr float kBurstStep = 72.0f;

    // Template fields: BulletBase's and {"timeDrop": 1, "bulletLaser": "Prefabs/Bullets/..."}.
    ZX_COMPONENT_FIELDS(BulletBase, timeDrop, bulletLaser)

    void Active() override;
    virtual void SpawnerBullet();

    float timeDrop = 1.0f;
    std::string bulletLaser;
    float angle = 0.0f;

protected:
    // Fires `count` bullets of the burst template from here, `step` degrees apart from a random
    // whole angle (kept in `angle`).
    void Burst(int count, float step);

private:
    engine::Task Drop();
    engine::Task RemoveLater();
};

}  // namespace game
