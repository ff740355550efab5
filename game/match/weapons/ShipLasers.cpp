/*
 * Places, aims, draws and removes the squad's beams, along with the globe and the gun that fires
 * one. Each frame a beam finds the edge of the view in its direction, casts that far for an enemy
 * body, draws its line to the result and hands the object to TakeDame, which starts or stops the
 * damage task. IdTarget ties the frames together: while it stays the same the task keeps its own
 * timing, and clearing it makes the next enemy count as new. Width, damage and fire rate are set
 * before Initialized, and Remove ends the task.
 */
#include "game/match/weapons/ShipLasers.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/components/BoxCollider2D.h"
#include "engine/physics/components/Physics2DSystem.h"
#include "engine/render/components/LineRenderer.h"
#include "engine/time/Time.h"
#include "engine/tween/ShakeTween.h"
#include "engine/tween/TweenShortcuts.h"
#include "game/data/attacks/AttackData.h"
#include "game/data/core/ITakeDamage.h"
#include "game/data/ships/ShipBulletsData.h"
#include "game/enemies/BattleRandom.h"
#include "game/enemies/bodies/EnemyBase.h"
#include "game/enemies/waves/ManagerEnemies.h"
#include "game/framework/pools/PoolExtensions.h"
#include "game/match/ships/BehaviorBase.h"
#include "game/match/weapons/ShipDamagePerSecends.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace game {
namespace {

// The collider that was hit may sit on a child of the enemy, so the search climbs through the
// parents until it meets an EnemyBase or runs out.
bool CarriesEnemyBody(const engine::SceneObject& object) {
    for (const engine::Transform* t = &object.transform(); t != nullptr; t = t->parent())
        if (t->gameObject().GetComponent<EnemyBase>() != nullptr) return true;
    return false;
}

// Gives the unsigned angle in degrees, 0 to 180, and 0 when either vector has no length. The clamp
// keeps a rounding error such as 1.0000001 from turning acos into NaN.
float AngleBetween(engine::Vec2 a, engine::Vec2 b) {
    const float la = a.Length(), lb = b.Length();
    if (la <= 0.0f || lb <= 0.0f) return 0.0f;
    const float c = std::clamp((a.x * b.x + a.y * b.y) / (la * lb), -1.0f, 1.0f);
    return std::acos(c) * 180.0f / std::numbers::pi_v<float>;
}

}  // namespace

// ---- the attack component ----

void ShipAttackLaserComponent::CreateBullet(const AttackData& row, float width, float damage) {
    if (bulletData_ == nullptr) return;
    const ShipBulletData* entry = bulletData_->GetBullet(row.idBullet);
    if (entry == nullptr) return;  // the catalogue has logged the missing id
    auto* beam = PoolExtensions::Spawn<ShipBulletLaser>(entry->bulletPrefab, &transform(), transform().position() + row.offset);
    if (beam == nullptr) return;
    beam->transform().SetLocalRotation(row.eulerAngle.z);
    beam->SetStartWith(width);
    beam->damage = damage;
    // Must be set before the beam finds a target, because the damage task takes its rate once at
    // the start and keeps it.
    beam->SetFireRate(typeAttackData_.rateAttack);
    beam->Initialized();
    bulletCreate = beam;
    bulletLasers.emplace_back(beam);
}

void ShipAttackLaserComponent::PauseAttack() {
    ShipAttackerBase::PauseAttack();
    for (auto& ref : bulletLasers) {
        ShipBulletLaser* beam = ref.Get();
        // Beams that are gone or already inactive are skipped, so none is removed a second time
        // from here.
        if (beam != nullptr && beam->gameObject().activeSelf()) beam->Remove();
    }
    bulletLasers.clear();
}

// ---- the straight beam ----

float ShipBulletLaser::Now() const { return static_cast<float>(time().time()); }

ShipBulletBase& ShipBulletLaser::Initialized() {
    IdTarget = {};
    direction = {0.0f, 1.0f};
    // Counting from now holds back the first sparks until timeCreateLaserEfx has passed.
    timeLastEfx = Now();
    return ShipBulletBase::Initialized();
}

void ShipBulletLaser::Update() { CreateLaser(); }

engine::Vec3 ShipBulletLaser::EndPoint() const {
    const engine::LineRenderer* line = lineRenderer_.Get();
    if (line == nullptr || line->pointCount() < 2) return transform().position();
    return line->points()[1];
}

// Takes the view as centred on the world origin with half-sizes maxSize, and compares the beam's
// angle with that of the corner it leans towards. With maxSize (4, 8) and the beam at (0, 0), the
// corner lies at 63.4 degrees: direction (0.6, 0.8) at 53.1 leaves by the side at (4, 5.33), while
// (0.28, 0.96) at 73.7 leaves by the top at about (2.33, 8).
engine::Vec3 ShipBulletLaser::EdgeOfView(engine::Vec2 along) const {
    const engine::Vec3 o = transform().position();
    const float W = maxSize.x, H = maxSize.y;
    // A beam pointing down (only a drone pulse can) ends on the bottom edge or a side.
    const float rim = along.y >= 0.0f ? H : -H;
    if (along.x == 0.0f) return {o.x, rim, o.z};
    const float side = along.x > 0.0f ? W : -W;
    const engine::Vec2 edgeDir{along.x > 0.0f ? 1.0f : -1.0f, 0.0f};
    const float cornerAngle = AngleBetween(edgeDir, {side - o.x, rim - o.y});
    const float beamAngle = AngleBetween(edgeDir, along);
    float travel = cornerAngle >= beamAngle || along.y == 0.0f ? (side - o.x) / along.x : (rim - o.y) / along.y;
    // An origin already beyond the edge would give a negative distance and a beam running
    // backwards; it gets zero length instead.
    travel = std::max(travel, 0.0f);
    return {o.x + along.x * travel, o.y + along.y * travel, o.z};
}

// The result points into hits_, so it holds only until the next cast. The first match is returned,
// which makes it the nearest only as long as the hits are ordered by distance.
const engine::Physics2DHit* ShipBulletLaser::CastForEnemy(engine::Vec2 along, float length) {
    hits_.clear();
    const engine::Physics2DSystem* physics = engine::Physics2DSystem::Of(world());
    if (physics == nullptr || layerDetect == 0 || length <= 0.0f) return nullptr;
    const engine::Vec3 o = transform().position();
    // The box is narrower than the drawn line, 0.14 for a width of 0.2, so an enemy that merely
    // brushes the beam's rim does not stop it.
    hits_ = physics->BoxCastAll({o.x, o.y}, {0.7f * startWidth, 0.1f}, 0.0f, along, length,
                                static_cast<std::uint32_t>(layerDetect));
    for (const engine::Physics2DHit& hit : hits_)
        if (hit.object != nullptr && hit.object->activeInHierarchy() && CarriesEnemyBody(*hit.object)) return &hit;
    return nullptr;
}

void ShipBulletLaser::DrawTo(engine::Vec3 end) {
    if (engine::LineRenderer* line = lineRenderer_.Get()) {
        line->SetWidth(startWidth);
        line->SetPoints({transform().position(), end});
    }
    if (engine::Transform* fx = efHit_.Get()) fx->SetPosition(end);
}

void ShipBulletLaser::CreateLaser() {
    const engine::Vec3 o = transform().position();
    // Straight beams always cast up, whatever their rotation, and as far as the view's top.
    const engine::Vec3 edge = EdgeOfView({0.0f, 1.0f});
    const engine::Physics2DHit* hit = CastForEnemy({0.0f, 1.0f}, edge.y - o.y);
    // The box can touch an enemy beside the axis, so only the height of the hit is used and the
    // line stays vertical.
    const engine::Vec3 end = hit != nullptr ? engine::Vec3{o.x, hit->point.y, o.z} : edge;
    // Drawing comes before makeEft, which reads the end of the beam back from the line.
    DrawTo(end);
    TakeDame(hit != nullptr ? hit->object->id() : engine::ObjectId{}, hit);
    makeEft();
}

void ShipBulletLaser::StopRhythm() {
    IEnumeTarget.Stop();
    IEnumeTarget = {};
}

// Losing the enemy for one frame sets a null id, so finding it again counts as a new target and
// hits at once.
void ShipBulletLaser::TakeDame(engine::ObjectId newId, const engine::Physics2DHit* hit) {
    if (newId == IdTarget) return;  // the rhythm goes on
    StopRhythm();
    // Stored before the receiver check, so an enemy object without ITakeDamage stops the beam and
    // is not looked up again every frame.
    IdTarget = newId;
    if (newId.IsNull() || hit == nullptr || hit->object == nullptr) return;
    if (hit->object->GetComponent<ITakeDamage>() == nullptr) return;
    IEnumeTarget = StartTask(TimeDamagePerSeconds(engine::Ref<engine::SceneObject>(*hit->object), fireRate));
}

// Hits first and waits afterwards: a rate of 0.2 gives hits at 0, 0.2 and 0.4 s. The target is
// fetched anew each round because it may vanish or go inactive during a wait; the loop then idles
// until StopRhythm. Damage is read at each hit, but the rate is fixed for the whole task.
engine::Task ShipBulletLaser::TimeDamagePerSeconds(engine::Ref<engine::SceneObject> target, float rate) {
    while (true) {
        if (engine::SceneObject* object = target.Get(); object != nullptr && object->activeInHierarchy()) {
            if (auto* receiver = object->GetComponent<ITakeDamage>()) receiver->TakeDamage(damage, EnumDefine::TypeGetDamage::Normal);
        }
        if (rate > 0.0f) co_await engine::Wait(rate);
        else co_await engine::NextFrame();  // an unset rate hits once a frame, never in a loop
    }
}

void ShipBulletLaser::makeEft() {
    if (laserEfxPref.empty() || Now() - timeLastEfx <= timeCreateLaserEfx) return;
    timeLastEfx = Now();
    // The loop below ends by climbing past endY, which a level or falling direction would never
    // do.
    if (direction.y <= 0.0f) return;
    const float endY = EndPoint().y;
    engine::Vec3 p = transform().position();
    if (endY <= p.y) return;
    const engine::Vec3 step{direction.x * STEP, direction.y * STEP, 0.0f};
    // From y 0 to an end at 3, a vertical beam gets sparks at 1.1, 2.2 and 3.3; the last may lie
    // up to one step beyond the end.
    do {
        p = p + step;
        PoolExtensions::Spawn(laserEfxPref, p);
    } while (p.y < endY);
}

// Clears line, task and target before the base removal, so a reused beam does not carry them into
// its next life.
void ShipBulletLaser::Remove() {
    if (engine::LineRenderer* line = lineRenderer_.Get()) line->SetPoints({});
    StopRhythm();
    IdTarget = {};
    ShipBulletBase::Remove();
}

// ---- the sweeping beam ----

engine::Vec2 ShipBulletLaserRotate::FloatToAngle(float degrees) {
    const float r = degrees * std::numbers::pi_v<float> / 180.0f;
    return {std::cos(r), std::sin(r)};
}

// Moves the hit onto the beam's axis at the same distance: from (0, 0) along (0, 1), a hit at (3,
// 4) ends the line at (0, 5).
engine::Vec3 ShipBulletLaserRotate::GetPosition2(engine::Vec2 hitPoint, engine::Vec2 along, engine::Vec3 origin) {
    const float dx = hitPoint.x - origin.x, dy = hitPoint.y - origin.y;
    const float distance = std::sqrt(dx * dx + dy * dy);
    return {origin.x + along.x * distance, origin.y + along.y * distance, origin.z};
}

void ShipBulletLaserRotate::CreateLaser() {
    curAngle += speedAngle * time().deltaTime();
    // Sets the sign instead of flipping it. After overshooting to 105.3 the angle may still be
    // 105.2 a frame later, and a flip would then send it outwards again.
    if (curAngle >= 105.0f) speedAngle = -std::abs(speedAngle);
    else if (curAngle <= 75.0f) speedAngle = std::abs(speedAngle);
    direction = FloatToAngle(curAngle);
    const engine::Vec3 o = transform().position();
    const engine::Vec3 edge = EdgeOfView(direction);
    const engine::Physics2DHit* hit = CastForEnemy(direction, (edge - o).Length());
    DrawTo(hit != nullptr ? GetPosition2(hit->point, direction, o) : edge);
    TakeDame(hit != nullptr ? hit->object->id() : engine::ObjectId{}, hit);
    makeEft();
}

// ---- the drone's pulse ----

ShipBulletBase& Drone5BulletLaser::Initialized() {
    enemyTarget.Reset();
    statusOn = false;
    direction = {0.0f, 1.0f};
    timeNextTarget = Now();
    return ShipBulletLaser::Initialized();
}

void Drone5BulletLaser::Update() {
    // The due time moves only when a pulse starts, so without an enemy in view this is tried every
    // frame. Due at 10 with the first enemy at 13.5, four frames in a row pulse and bring it to
    // 14.
    if (Now() > timeNextTarget) {
        ManagerEnemies* enemies = ManagerEnemies::Current();
        engine::Transform* target = enemies != nullptr ? enemies->GetEnemyClose() : nullptr;
        if (target != nullptr) {
            const engine::Vec3 at = target->position();
            if (std::abs(at.x) < maxSize.x && std::abs(at.y) < maxSize.y) {
                enemyTarget = target;
                const engine::Vec3 o = transform().position();
                const engine::Vec2 to{at.x - o.x, at.y - o.y};
                // The aim is fixed for the pulse and does not follow the enemy; a target exactly
                // at the origin keeps the previous direction.
                if (to.SqrLength() > 0.0f) direction = to.Normalized();
                statusOn = true;
                timeNextTarget += 1.0f;  // missed seconds are made up, one a frame
                // The earlier PulseEnd must go, or it would cut the new pulse short.
                tween.Stop();
                tween = StartTask(PulseEnd());
            }
        }
    }
    CreateLaser();
}

engine::Task Drone5BulletLaser::PulseEnd() {
    co_await engine::WaitRealtime(0.2);
    statusOn = false;
    StopRhythm();
}

// The line collapses at the next CreateLaser, and the schedule is untouched, so a later pulse can
// light the beam again.
void Drone5BulletLaser::TurnOffLaser() {
    statusOn = false;
    StopRhythm();
}

void Drone5BulletLaser::CreateLaser() {
    const engine::Vec3 o = transform().position();
    if (!statusOn) {
        DrawTo(o);
        // Forgetting the target lets the next pulse hit the same enemy at once instead of treating
        // it as already being served.
        IdTarget = {};
        StopRhythm();
        return;
    }
    const engine::Vec3 edge = EdgeOfView(direction);
    const engine::Physics2DHit* hit = CastForEnemy(direction, (edge - o).Length());
    DrawTo(hit != nullptr ? engine::Vec3{hit->point.x, hit->point.y, o.z} : edge);
    TakeDame(hit != nullptr ? hit->object->id() : engine::ObjectId{}, hit);
}

void Drone5BulletLaser::Remove() {
    // Keeps a pending PulseEnd from ending a pulse in the beam's next life.
    tween.Stop();
    tween = {};
    ShipBulletLaser::Remove();
}

// ---- the globe ----

ShipBulletBase& ShipLaserGloble::Initialized() {
    // Box and balls take their size from radius here, so SetRadius has to come before Initialized;
    // a radius of 2 gives a box 4 high.
    if (auto* box = GetComponent<engine::BoxCollider2D>()) box->SetSize({0.1f, 2.0f * radius});
    if (engine::Transform* one = ballOne_.Get()) one->SetLocalPosition({0.0f, radius, 0.0f});
    if (engine::Transform* two = ballTwo_.Get()) two->SetLocalPosition({0.0f, -radius, 0.0f});
    ShipBulletBase::Initialized();
    // Pierces: every touching enemy is hit at once and every second.
    if (ShipDamagePerSecends* hits = damagePerSecends()) hits->Initialize(nullptr, 1.0f, EnumDefine::TypeGetDamage::Normal);
    return *this;
}

void ShipLaserGloble::Update() {
    const float dt = time().deltaTime();
    if (engine::Transform* spin = render_.Get()) spin->Rotate(180.0f * dt);
    transform().Translate({0.0f, speedMovement * dt, 0.0f});
    if (engine::LineRenderer* line = lineRenderer_.Get()) {
        const engine::Transform* one = ballOne_.Get();
        const engine::Transform* two = ballTwo_.Get();
        // World positions, read after the turn and the move, keep the line on the balls in the
        // same frame.
        if (one != nullptr && two != nullptr) line->SetPoints({one->position(), two->position()});
    }
    CheckOutScene();
}

// ---- the laser gun ----

void GunLaser::Init(float value) {
    damage = value;
    // Rise and Sink share this handle, so a gun started again while sinking is not recycled by the
    // old task.
    tween.Stop();
    tween = StartTask(Rise());
}

// Each wait matches the length of its tween, so the beam starts one second after Init: half a
// second of rising, then half of shaking.
engine::Task GunLaser::Rise() {
    engine::DOMove(transform(), transform().position() + engine::Vec3{0.0f, 2.0f, 0.0f}, 0.5f);
    co_await engine::Wait(0.5);
    engine::ShakeOptions shake;
    shake.vibrato = 10.0f;
    shake.randomness = 90.0f;
    shake.fadeOut = true;
    engine::DOShakeScale(transform(), 0.5f, 1.0f, shake);
    co_await engine::Wait(0.5);
    StartLaser();
}

void GunLaser::StartLaser() {
    auto* beam = PoolExtensions::Spawn<ShipBulletLaser>(bulletPrefab, &transform(), transform().position() + offset);
    if (beam == nullptr) return;
    beam->SetStartWith(withLaser);
    beam->damage = damage;
    // The angle outlives a recycle, so each shot picks its own start within the sweep.
    if (auto* sweep = dynamic_cast<ShipBulletLaserRotate*>(beam)) sweep->SetCurAngle(BattleRandom::Range(85.0f, 105.0f));
    beam->Initialized();
    bulletCreate = beam;
}

void GunLaser::GunRecycle() {
    // Stopped first, so a gun recalled while rising never gets to StartLaser.
    tween.Stop();
    if (ShipBulletLaser* beam = bulletCreate.Get(); beam != nullptr && beam->gameObject().activeSelf()) beam->Remove();
    bulletCreate.Reset();
    if (!gameObject().activeInHierarchy()) return;
    // Ends the rise or shake before Sink takes its start position. The drop is measured from
    // there: recalled 1 unit up, the gun finishes 1 unit below where it began.
    engine::DOKill(transform());
    tween = StartTask(Sink());
}

engine::Task GunLaser::Sink() {
    engine::DOMove(transform(), transform().position() - engine::Vec3{0.0f, 2.0f, 0.0f}, 1.0f);
    co_await engine::Wait(1.0);
    PoolExtensions::Recycle(gameObject());
}

// Stops running tweens from moving or scaling the gun after it is switched off.
void GunLaser::OnDisable() { engine::DOKill(transform()); }

}  // namespace game
