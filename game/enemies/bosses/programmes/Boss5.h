#pragma once
// Boss 5's ring bullet: it flies as a star burst, stops after timeDrop seconds of real time and
// bursts into a full ring of 36 bullets 10 degrees apart from a random start, numberTurn rings
// 1 s apart (real time), and is removed 0.2 s after the last one. Recycling it (a hit) cancels
// the rings still to come.
#include "engine/task/Task.h"
#include "game/enemies/bullets/E8Bullet5Laser.h"

namespace game {

class B5BulletSpawn : public E8Bullet5Laser {
public:
    static constexpr int kRingCount = 36;
    static constexpr float kRingStep = 10.0f;
    static constexpr float kRingPause = 1.0f;
    static constexpr float kRemoveWait = 0.2f;

    // Template fields: E8Bullet5Laser's and {"numberTurn": 2, "timeTurnDelay": 1}.
    ZX_COMPONENT_FIELDS(E8Bullet5Laser, numberTurn, timeTurnDelay)

    void Init() override;
    void SpawnerBullet() override;

    int numberTurn = 2;
    float timeTurnDelay = 1.0f;
    int curNumberTurn = 2;

private:
    engine::Task After(float seconds, bool ring);
};

}  // namespace game
