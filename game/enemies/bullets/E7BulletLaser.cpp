#include "game/enemies/bullets/E7BulletLaser.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

#include <nlohmann/json.hpp>

namespace game {

void E7BulletLaser::Load(const nlohmann::json& fields) {
    BulletBase::Load(fields);
    timeWarning = fields.value("timeWarning", timeWarning);
    timeLaser = fields.value("timeLaser", timeLaser);
    warningName_ = fields.value("warningLine", warningName_);
    laserName_ = fields.value("laserLine", laserName_);
}

void E7BulletLaser::Awake() {
    BulletBase::Awake();
    if (engine::Transform* t = transform().Find(warningName_)) warningLine_ = t->gameObject();
    if (engine::Transform* t = transform().Find(laserName_)) laserLine_ = t->gameObject();
}

void E7BulletLaser::Show(const engine::Ref<engine::SceneObject>& line, bool shown) {
    if (engine::SceneObject* object = line.Get()) object->SetActive(shown);
}

bool E7BulletLaser::LaserShowing() const {
    const engine::SceneObject* laser = laserLine_.Get();
    return laser != nullptr && laser->activeSelf();
}

void E7BulletLaser::Init() {
    Show(warningLine_, false);
    Show(laserLine_, false);
    BulletBase::Init();
}

void E7BulletLaser::Active() {
    SetVelocity({});
    StartTask(Strike());
}

engine::Task E7BulletLaser::Strike() {
    Show(warningLine_, true);
    co_await engine::Wait(timeWarning);
    Show(laserLine_, true);
    co_await engine::Wait(timeLaser);
    RecycleBullet();
}

void E7BulletLaser::OnTriggerEnter2D(engine::SceneObject& other) {
    if (LaserShowing()) HitPlayer(other);
}

void E7BulletLaser::OnTriggerStay2D(engine::SceneObject& other) {
    if (LaserShowing()) HitPlayer(other);
}

}  // namespace game
