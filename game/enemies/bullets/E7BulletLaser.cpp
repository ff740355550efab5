/*
 * Runs a timed strike in which the laser line's own active flag is also the damage switch: Strike
 * shows the line, and both trigger handlers ask LaserShowing before they hit.
 */
#include "game/enemies/bullets/E7BulletLaser.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace game {

void E7BulletLaser::Show(const engine::Ref<engine::SceneObject>& line, bool shown) {
    if (engine::SceneObject* object = line.Get()) object->SetActive(shown);
}

bool E7BulletLaser::LaserShowing() const {
    const engine::SceneObject* laser = laserLine.Get();
    return laser != nullptr && laser->activeSelf();
}

void E7BulletLaser::Init() {
    // The last use leaves both lines shown, so they are hidden before a new start.
    Show(warningLine, false);
    Show(laserLine, false);
    BulletBase::Init();
}

void E7BulletLaser::Active() {
    SetVelocity({});
    StartTask(Strike());
}

engine::Task E7BulletLaser::Strike() {
    Show(warningLine, true);
    co_await engine::Wait(timeWarning);
    Show(laserLine, true);
    co_await engine::Wait(timeLaser);
    RecycleBullet();
}

void E7BulletLaser::OnTriggerEnter2D(engine::SceneObject& other) {
    if (LaserShowing()) HitPlayer(other);
}

// A ship already inside when the laser line appears may bring no new enter event, so staying
// contact has to hurt too.
void E7BulletLaser::OnTriggerStay2D(engine::SceneObject& other) {
    if (LaserShowing()) HitPlayer(other);
}

}  // namespace game
