#pragma once
// A warned strike: it stands still, shows its warning line for timeWarning seconds, then its
// laser line as well for timeLaser seconds, and is gone (with its burst). It hurts the ship
// only while its laser line shows. Fired from a laser fire pattern it rides on its fire point.
#include "engine/core/Ref.h"
#include "engine/task/Task.h"
#include "game/enemies/bullets/BulletBase.h"

namespace game {

class E7BulletLaser : public BulletBase {
public:
    // Template fields: BulletBase's and {"timeWarning": 0.8, "timeLaser": 0.5,
    // "warningLine": "Warning", "laserLine": "Laser"}.
    ZX_COMPONENT_FIELDS(BulletBase, timeWarning, timeLaser, warningLine, laserLine)

    using BulletBase::Init;
    void Init() override;
    void Active() override;
    void OnTriggerEnter2D(engine::SceneObject& other) override;
    void OnTriggerStay2D(engine::SceneObject& other) override;
    bool LaserShowing() const;

    float timeWarning = 0.8f;
    float timeLaser = 0.5f;
    engine::Ref<engine::SceneObject> warningLine;
    engine::Ref<engine::SceneObject> laserLine;

private:
    engine::Task Strike();
    static void Show(const engine::Ref<engine::SceneObject>& line, bool shown);
};

}  // namespace game
