/*
 * Stretches a beam from its origin to the view's edge, or to a "Player" object its cast hits, and
 * hurts that object at a steady rate. Init just stores values; the beam appears once
 * TurnOnlaser(true) lets Update call CreateLaser each frame. CreateLaser casts, places the end
 * through SetEnd and starts or stops the damage tasks kept in obInside. Turning the laser off
 * shrinks the line to one point and ends those tasks.
 */
#include "game/enemies/bullets/BulletLaser.h"

#include "engine/core/SceneObject.h"
#include "engine/core/ServiceRegistry.h"
#include "engine/core/World.h"
#include "engine/core/Transform.h"
#include "engine/fx/components/ParticleSystem.h"
#include "engine/physics/components/Physics2DSystem.h"
#include "engine/render/components/LineRenderer.h"
#include "game/data/core/IBattleSide.h"
#include "game/data/core/ITakeDamage.h"
#include "game/enemies/bullets/BulletAngles.h"

namespace game {

void BulletLaser::Awake() {
    BulletBase::Awake();
    if (!lineRenderer) lineRenderer = gameObject().GetComponentInChildren<engine::LineRenderer>(true);
    end_ = transform().position();
}

void BulletLaser::Init(engine::Vec2 value, float speedValue, float dameValue) {
    maxSize = IBattleSide::ViewHalf();
    // A zero direction means the beam follows the object's up axis as it stands now. Active is not
    // called, so the stored speed sets nothing moving here.
    direction = value == engine::Vec2{} ? transform().up() : value.Normalized();
    dame = dameValue;
    speed = speedValue;
}

void BulletLaser::TurnOnlaser(bool v) {
    TurnOn = v;
    if (v) {
        if (auto* e = efStart.Get()) e->Play();
        if (auto* e = efHit.Get()) e->Play();
        return;
    }
    if (auto* e = efStart.Get()) e->Stop();
    if (auto* e = efHit.Get()) {
        e->Stop();
        if (auto* s = efStart.Get()) e->transform().SetPosition(s->transform().position());
    }
    const engine::Vec3 here = transform().position();
    if (auto* line = lineRenderer.Get()) {
        line->SetWorldSpace(true);
        line->SetPoints({here});
    }
    end_ = here;
    StopDamage();
}

void BulletLaser::Update() {
    if (TurnOn) CreateLaser();
}

void BulletLaser::StopDamage() {
    for (auto& [id, task] : obInside) task.Stop();
    obInside.clear();
}

void BulletLaser::SetEnd(engine::Vec3 end) {
    end_ = end;
    if (auto* e = efHit.Get()) e->transform().SetPosition(end);
    if (auto* line = lineRenderer.Get()) {
        line->SetWorldSpace(true);
        line->SetWidth(startWidth);
        line->SetPoints({transform().position(), end});
    }
}

// Finds where the beam leaves the view by comparing its slope with that of the lower corner on its
// side. From (0, 0) along (0.6, -0.8), a half size of (5, 4) gives (3, -4) through the bottom, and
// (3, 5) gives (3, -4) through the side.
engine::Vec2 BulletLaser::EdgeEnd(engine::Vec2 p, engine::Vec2 d, engine::Vec2 half) {
    const float w = half.x;
    const float h = half.y;
    // A vertical beam leans to neither side and would divide by zero in the last line.
    if (d.x == 0.0f) return {p.x, -h};
    const bool right = d.x > 0.0f;
    const engine::Vec2 corner{right ? w : -w, -h};
    const engine::Vec2 c = (corner - p).Normalized();
    // Angles measured from the side the beam leans to (+x or -x).
    const auto fromSide = [right](engine::Vec2 v) {
        return BulletAngles::UnsignedAngleFromRight(right ? v : engine::Vec2{-v.x, v.y});
    };
    const bool throughBottom = d.y != 0.0f && fromSide(c) < fromSide(d.Normalized());
    if (throughBottom) return p + d * ((-h - p.y) / d.y);
    return p + d * (((right ? w : -w) - p.x) / d.x);
}

void BulletLaser::CreateLaser() {
    const engine::Vec3 origin3 = lineRenderer ? lineRenderer->transform().position() : transform().position();
    const engine::Vec2 origin{origin3.x, origin3.y};
    const engine::Vec2 edge = EdgeEnd(origin, direction, maxSize);
    const float reach = (edge - origin).Length();
    auto* physics = world().services().Get<engine::Physics2DSystem>();
    engine::Physics2DHit hit;
    if (physics != nullptr && reach > 0.0f)
        hit = physics->BoxCast(origin, {startWidth * 0.7f, 0.1f}, 0.0f, direction, reach, layerDetect);
    if (hit && hit.object != nullptr && hit.object->CompareTag("Player")) {
        // The cast box has width, so the hit point can lie beside the beam; projecting it keeps
        // the end on the axis. Straight down from (0, 0), a hit at (0.2, -3) ends the beam at (0,
        // -3).
        const float along = engine::Vec2::Dot(hit.point - origin, direction);
        const engine::Vec2 at = origin + direction * along;
        SetEnd({at.x, at.y, origin3.z});
        const engine::ObjectId key = hit.object->id();
        // One task per object: without this check every frame of contact would add another source
        // of damage.
        if (obInside.count(key) != 0) return;
        if (hit.object->GetComponent<ITakeDamage>() != nullptr)
            obInside[key] = StartTask(TimeDamagePerSeconds(engine::Ref<engine::SceneObject>(*hit.object), fireRate));
        return;
    }
    SetEnd({edge.x, edge.y, origin3.z});
    // Losing contact ends the tasks, so a later touch starts a new one.
    StopDamage();
}

engine::Task BulletLaser::TimeDamagePerSeconds(engine::Ref<engine::SceneObject> receiver, float rate) {
    while (true) {
        engine::SceneObject* target = receiver.Get();
        ITakeDamage* damage = target ? target->GetComponent<ITakeDamage>() : nullptr;
        if (damage == nullptr) co_return;
        // The first damage falls at once and the next after each wait; the target is looked up
        // every round, so the task ends when it is gone.
        damage->TakeDamage(dame, EnumDefine::TypeGetDamage::Normal);
        co_await engine::Wait(rate);
    }
}

}  // namespace game
