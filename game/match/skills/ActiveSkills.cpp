/*
 * Turns a skill's level row into objects on the battlefield: Initialize copies the values,
 * StartSkill spawns pooled objects at once or starts a task that spawns them in volleys, and
 * PauseSkill ends that use. The drone, ball and laser gun skills keep references to what they
 * spawned so they can recall it. Their lists are cleared without recycling at the next use, so
 * PauseSkill has to come first. Player death and OnDisable both reach the skill's own PauseSkill.
 */
#include "game/match/skills/ActiveSkills.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Text.h"
#include "game/data/core/StructDefine.h"
#include "game/enemies/BattleRandom.h"
#include "game/enemies/bullets/BulletAngles.h"
#include "game/framework/timers/CountDownTime.h"
#include "game/framework/events/EventDispatcher.h"
#include "game/framework/helpers/Extention.h"
#include "game/framework/pools/PoolExtensions.h"
#include "game/match/camera/BattleView.h"
#include "game/match/ships/DroneBehaviorBase.h"
#include "game/match/ships/ShieldBase.h"
#include "game/match/ships/ShipBehaviorBase.h"
#include "game/match/skills/SkillObjects.h"
#include "game/match/squad/ManagerPlayer.h"
#include "game/match/weapons/ShipLasers.h"

#include <array>
#include <cmath>
#include <limits>
#include <utility>

namespace game {

using IDItem = EnumDefine::IDItem;
using IDDirect = EnumDefine::IDDirect;
using Prop = EnumDefine::SkillPropertyType;

// ---- the base ----

std::optional<IDItem> ActiveSkillComponentBase::IdOfType(std::string_view typeName) {
    // A row takes its id from the class's own kId, so the two cannot drift apart. A new skill
    // class needs a row here and a larger array size, or IdOfType finds nothing for it.
    static constexpr std::array<std::pair<std::string_view, IDItem>, 10> kSkills{{
        {"ActiveSkillShield", ActiveSkillShield::kId},
        {"ActiveSkillPow", ActiveSkillPow::kId},
        {"ActiveSkillDrone", ActiveSkillDrone::kId},
        {"ActiveSkillRocket", ActiveSkillRocket::kId},
        {"ActiveSkillRocketChase", ActiveSkillRocketChase::kId},
        {"ActiveSkillMultiDirection", ActiveSkillMultiDirection::kId},
        {"ActiveSkillBallAround", ActiveSkillBallAround::kId},
        {"ActiveSkillLaserBeam", ActiveSkillLaserBeam::kId},
        {"ActiveSkillLaserGloble", ActiveSkillLaserGloble::kId},
        {"ActiveSkillShoot", ActiveSkillShoot::kId},
    }};
    for (const auto& [name, id] : kSkills)
        if (name == typeName) return id;
    return std::nullopt;
}

// A rate of 0 is caught before the division, and a duration shorter than the rate gives 0 volleys.
// 3 s at a rate of 0.5 give 6, and so do 3.2 s.
int ActiveSkillComponentBase::CountOf(float duration, float rate) {
    if (rate <= 0.0f || duration <= 0.0f) return 0;
    return static_cast<int>(std::floor(duration / rate));
}

ActiveSkillComponentBase& ActiveSkillComponentBase::Initialize(const SkillLevelData& row) {
    skillLevelData_ = row;
    // Initialize runs for every use, so listening_ keeps the component from being registered
    // twice; OnDisable clears it, and the next use registers again.
    if (!listening_) {
        EventDispatcher::Instance()->AddListener<StructDefine::PlayerDeath>(this, &ActiveSkillComponentBase::OnPlayerDeath);
        listening_ = true;
    }
    return *this;
}

void ActiveSkillComponentBase::PauseSkill() { StopAllTasks(); }

void ActiveSkillComponentBase::OnDisable() {
    PauseSkill();
    // Instance() is called only while the dispatcher exists, so a late disable does not ask for
    // one that is gone.
    if (listening_ && EventDispatcher::Initialized())
        EventDispatcher::Instance()->RemoveListener<StructDefine::PlayerDeath>(this, &ActiveSkillComponentBase::OnPlayerDeath);
    listening_ = false;
}

engine::Vec3 ActiveSkillComponentBase::SkillPosition() const { return transform().position(); }

// ---- shield ----

ShieldBase* ActiveSkillShield::Shield() const { return sheildCreate.Get(); }

// The shield deals the largest float to the bodies it touches. The ship's immunity comes from
// UnGetDamage with the same seconds, so it holds even if the shield could not be spawned.
void ActiveSkillShield::StartSkill() {
    const float seconds = skillLevelData_.TimeDuration();
    auto* shield = PoolExtensions::Spawn<ShieldBase>(shieldPrefab, &transform(), SkillPosition());
    sheildCreate = shield;
    if (shield != nullptr) {
        shield->transform().SetLocalPosition({});
        shield->Initialize(seconds, std::numeric_limits<float>::max());
    }
    if (ManagerPlayer* squad = ManagerPlayer::Current()) {
        if (ShipBehaviorBase* ship = squad->ShipBehavior()) ship->UnGetDamage(seconds);
    }
}

// ---- pow ----

ActiveSkillComponentBase& ActiveSkillPow::Initialize(const SkillLevelData& row) {
    ActiveSkillComponentBase::Initialize(row);
    damage = Value(Prop::Damage);
    firerate = Value(Prop::Firerate);
    timelife = row.TimeDuration();
    return *this;
}

void ActiveSkillPow::StartSkill() { StartTask(SpawnPows()); }

// The count is fixed at the start: timelife 3 and firerate 0.5 give 6 pows, the first at once and
// the last after 2.5 s.
engine::Task ActiveSkillPow::SpawnPows() {
    numberPow = CountOf(timelife, firerate);
    for (int i = 0; i < numberPow; ++i) {
        if (auto* pow = PoolExtensions::Spawn<PowBase>(powPrefab, SkillPosition())) pow->Initialize(10.0f, damage);
        co_await engine::Wait(firerate);
    }
}

// ---- drones ----

std::vector<ActiveSkillDrone::Slot> ActiveSkillDrone::SlotsFor(const std::vector<Slot>& squad) {
    // No drones bring one Drone_01 on the left, one brings its copy on the other side, two bring
    // copies at LeftUp and RightUp, and three or more bring none. Sides are compared with Left
    // only, so another side counts as right.
    switch (squad.size()) {
        case 0: return {{IDItem::Drone_01, IDDirect::Left}};
        case 1: return {{squad[0].id, squad[0].side == IDDirect::Left ? IDDirect::Right : IDDirect::Left}};
        case 2: {
            std::vector<Slot> slots;
            for (const Slot& own : squad) slots.push_back({own.id, own.side == IDDirect::Left ? IDDirect::LeftUp : IDDirect::RightUp});
            return slots;
        }
        default: return {};
    }
}

// Skips drones that are gone or already inactive, so PauseSkill does not recycle a drone that went
// back to its pool by other means.
std::vector<DroneBehaviorBase*> ActiveSkillDrone::Drones() const {
    std::vector<DroneBehaviorBase*> out;
    for (const auto& ref : lstCurDronies)
        if (DroneBehaviorBase* drone = ref.Get(); drone != nullptr && drone->gameObject().activeInHierarchy()) out.push_back(drone);
    return out;
}

// The squad's drones are copied into own before the first CreateDron, so the choice rests on the
// drones present when the use starts.
void ActiveSkillDrone::StartSkill() {
    timeActive = skillLevelData_.TimeDuration();
    damePercent = Value(Prop::Damage);
    lstCurDronies.clear();
    std::vector<Slot> own;
    if (ManagerPlayer* squad = ManagerPlayer::Current())
        for (DroneBehaviorBase* drone : squad->ListDrone()) own.push_back({drone->IDShip(), drone->Archon()});
    for (const Slot& slot : SlotsFor(own)) CreateDron(slot.id, slot.side);
    tween.Stop();
    tween = StartTask(End(timeActive));
}

void ActiveSkillDrone::CreateDron(IDItem id, IDDirect side) {
    ManagerPlayer* squad = ManagerPlayer::Current();
    DroneBehaviorBase* drone = squad != nullptr ? squad->CreateDrone(id, side) : nullptr;
    if (drone == nullptr) return;
    lstCurDronies.emplace_back(drone);
    drone->Initialized(side);
    // The row's Damage is read as a factor and passed as its difference from 1: 1.5 becomes 0.5,
    // and 1 becomes 0.
    drone->AddLstPassiveProperty(PropertySkill(Prop::Damage, damePercent - 1.0f));
    drone->MoveToAttack();
}

engine::Task ActiveSkillDrone::End(float seconds) {
    co_await engine::WaitRealtime(seconds);
    PauseSkill();
}

void ActiveSkillDrone::PauseSkill() {
    tween.Stop();
    tween = {};
    for (DroneBehaviorBase* drone : Drones()) {
        // Firing and tweens are stopped before recycling; a tween left running would go on moving
        // the pooled drone.
        drone->PauseAttack();
        engine::DOKill(drone->transform());
        PoolExtensions::Recycle(drone->gameObject());
    }
    lstCurDronies.clear();
}

// ---- rockets from below ----

ActiveSkillComponentBase& ActiveSkillRocket::Initialize(const SkillLevelData& row) {
    numberBullet = static_cast<int>(row.GetValueBySkillType(Prop::NumberBullet));
    return ActiveSkillComponentBase::Initialize(row);
}

void ActiveSkillRocket::StartSkill() { StartTask(Launch()); }

// numberBullet is used up while firing, so Initialize must refill it before the next use. With a
// half view of 3 by 5, rockets start at y -6 and a random x between -3 and 3.
engine::Task ActiveSkillRocket::Launch() {
    const engine::Vec2 half = BattleView::Half();
    while (numberBullet > 0) {
        --numberBullet;
        const engine::Vec3 at{BattleRandom::Range(-half.x, half.x), -1.0f - half.y, 0.0f};
        if (auto* rocket = PoolExtensions::Spawn<ShipBulletNormal>(rocketPre, at)) rocket->Initialized();
        co_await engine::Wait(timeDelay);
    }
}

// ---- homing fans ----

std::vector<float> ActiveSkillRocketChase::FanAngles(int numberBullet) {
    // The fan is centred on 90 degrees: 3 rockets get 120, 90 and 60, and 2 get 105 and 75. A
    // count of 0 or less gives an empty fan.
    std::vector<float> angles;
    for (int i = 0; i < numberBullet; ++i) angles.push_back(static_cast<float>(numberBullet) * 15.0f + 75.0f - 30.0f * static_cast<float>(i));
    return angles;
}

ActiveSkillComponentBase& ActiveSkillRocketChase::Initialize(const SkillLevelData& row) {
    numberBullet = static_cast<int>(row.GetValueBySkillType(Prop::NumberBullet));
    damage = row.GetValueBySkillType(Prop::Damage);
    speed = row.GetValueBySkillType(Prop::Speed);
    fireRate = row.GetValueBySkillType(Prop::Firerate);
    timeDuration = row.TimeDuration();
    return ActiveSkillComponentBase::Initialize(row);
}

void ActiveSkillRocketChase::StartSkill() {
    volleys_.Stop();
    volleys_ = StartTask(Volleys());
}

void ActiveSkillRocketChase::PauseSkill() {
    volleys_.Stop();
    volleys_ = {};
}

engine::Task ActiveSkillRocketChase::Volleys() {
    const int count = CountOf(timeDuration, fireRate);
    for (int v = 0; v < count; ++v) {
        for (float angle : FanAngles(numberBullet)) {
            auto* rocket = PoolExtensions::Spawn<RocketFollow>(rocketPre, SkillPosition());
            if (rocket == nullptr) continue;
            // The rocket comes from a pool and may hold the values of its last use, so direction,
            // speed and damage are set anew before Initialized.
            rocket->SetDirect(BulletAngles::Direction(angle));
            rocket->SetSpeedMovement(speed);
            rocket->damage = damage;
            rocket->Initialized();
        }
        co_await engine::Wait(fireRate);
    }
}

// ---- rings ----

ActiveSkillComponentBase& ActiveSkillMultiDirection::Initialize(const SkillLevelData& row) {
    damage = row.GetValueBySkillType(Prop::Damage);
    speed = row.GetValueBySkillType(Prop::Speed);
    firerate = row.GetValueBySkillType(Prop::Firerate);
    timeDuration = row.TimeDuration();
    return ActiveSkillComponentBase::Initialize(row);
}

void ActiveSkillMultiDirection::StartSkill() { StartTask(Rings()); }

engine::Task ActiveSkillMultiDirection::Rings() {
    const int count = CountOf(timeDuration, firerate);
    for (int r = 0; r < count; ++r) {
        // The angles run from 90 to 405 in steps of 45, the last being the same as 45, so the ring
        // closes without a doubled bullet.
        for (int i = 0; i < kRing; ++i) {
            auto* shot = PoolExtensions::Spawn<ShipBulletNormal>(bigBullet, SkillPosition());
            if (shot == nullptr) continue;
            shot->SetDirect(Extention::GetVec2DirectToFloat(RingAngle(i)));
            shot->SetSpeedMovement(speed);
            shot->damage = damage;
            shot->Initialized();
        }
        co_await engine::Wait(firerate);
    }
}

// ---- orbiting balls ----

std::string ActiveSkillBallAround::ChargeText(float current, float total) {
    // Shows the charged part, not what is left: 0.75 of 1 left gives 25%. The added 1e-4 keeps a
    // product just under a whole number from being floored one percent too low, and a total of 0
    // or less counts as charged.
    if (total <= 0.0f) return "100%";
    return std::to_string(static_cast<int>(std::floor((1.0f - current / total) * 100.0f + 1e-4f))) + "%";
}

std::vector<BulletBallAround*> ActiveSkillBallAround::Balls() const {
    std::vector<BulletBallAround*> out;
    for (const auto& ref : lstbullet)
        if (BulletBallAround* ball = ref.Get(); ball != nullptr && ball->gameObject().activeInHierarchy()) out.push_back(ball);
    return out;
}

ActiveSkillComponentBase& ActiveSkillBallAround::Initialize(const SkillLevelData& row) {
    // One callback starts the burst, the other updates the label with the fraction left.
    if (CountDownTime* count = countDownTime_.Get())
        count->Initialize(timeNextProcess, [this] { StartProcess2(); }, [this](float left) { UpdateText(left); },
                          timeNextProcess, 0.1f);
    damage = row.GetValueBySkillType(Prop::Damage);
    return ActiveSkillComponentBase::Initialize(row);
}

BulletBallAround* ActiveSkillBallAround::SpawnBall(engine::Vec3 offset) {
    auto* ball = PoolExtensions::Spawn<BulletBallAround>(bulletPrefab, &transform(), SkillPosition() + offset);
    if (ball == nullptr) return nullptr;
    ball->damage = damage;
    lstbullet.emplace_back(ball);
    return ball;
}

void ActiveSkillBallAround::StartSkill() {
    lstbullet.clear();
    Extention::SetActiveObject(percenload_.Get() != nullptr ? &percenload_->gameObject() : nullptr, true);
    for (float dy : {0.2f, -0.2f})
        if (BulletBallAround* ball = SpawnBall({0.0f, dy, 0.0f})) ball->Initialized(5.0f, 1.0f, 2.0f, 5.0f, 1.0f, true);
    if (CountDownTime* count = countDownTime_.Get()) count->ReStartRun();
}

void ActiveSkillBallAround::UpdateText(float fractionLeft) {
    if (engine::Text* label = text_.Get()) label->SetText(ChargeText(fractionLeft, 1.0f));
}

void ActiveSkillBallAround::StartProcess2() { StartTask(Burst()); }

engine::Task ActiveSkillBallAround::Burst() {
    Extention::SetActiveObject(percenload_.Get() != nullptr ? &percenload_->gameObject() : nullptr, false);
    for (BulletBallAround* ball : Balls()) {
        engine::DOLocalMove(ball->transform(), {}, 1.0f);
        engine::DOScale(ball->transform(), engine::Vec3{0.5f, 0.5f, 0.5f}, 1.0f);
    }
    // Half a second longer than the moves above, which gives the balls time to reach the centre at
    // half size before they are recycled.
    co_await engine::Wait(1.5);
    // Must come before the new balls: SpawnBall adds to the same list, so recycling later would
    // take the twelve away as well.
    RecycleBalls();
    // The burst: three balls each way, up, left, right and down.
    struct Arm {
        float maxR, minR, speedR, speedA, scale;
    };
    // A longer reach goes with a larger ball, a higher speedR and a lower speedA: maxR 5, 4 and 3
    // have scale 1, 0.8 and 0.6.
    static constexpr std::array<Arm, 3> kArms{{{5.0f, 0.01f, 2.0f, 3.0f, 1.0f},
                                               {4.0f, 0.01f, 1.6f, 4.0f, 0.8f},
                                               {3.0f, 0.01f, 1.2f, 5.0f, 0.6f}}};
    for (engine::Vec3 way : {engine::Vec3{0, 1, 0}, engine::Vec3{-1, 0, 0}, engine::Vec3{1, 0, 0}, engine::Vec3{0, -1, 0}}) {
        for (const Arm& arm : kArms)
            if (BulletBallAround* ball = SpawnBall(way * 0.1f))
                ball->Initialized(arm.maxR, arm.minR, arm.speedR, arm.speedA, arm.scale, false);
    }
}

void ActiveSkillBallAround::RecycleBalls() {
    for (BulletBallAround* ball : Balls()) {
        // A pooled ball must not go on being moved or shrunk by the tweens that Burst started.
        engine::DOKill(ball->transform());
        ball->Remove();
    }
    lstbullet.clear();
}

void ActiveSkillBallAround::PauseSkill() {
    Extention::SetActiveObject(percenload_.Get() != nullptr ? &percenload_->gameObject() : nullptr, false);
    RecycleBalls();
    engine::DOKill(transform());
    // Stops a Burst still in its wait, which would otherwise spawn twelve new balls after the
    // recall.
    ActiveSkillComponentBase::PauseSkill();
}

// ---- laser guns ----

ActiveSkillComponentBase& ActiveSkillLaserBeam::Initialize(const SkillLevelData& row) {
    numberLaser = static_cast<int>(row.GetValueBySkillType(Prop::NumberBullet));
    damage = row.GetValueBySkillType(Prop::Damage);
    timelife = row.TimeDuration();
    lstGunLaser.clear();
    maxCamera = BattleView::Half();
    return ActiveSkillComponentBase::Initialize(row);
}

std::vector<GunLaser*> ActiveSkillLaserBeam::Guns() const {
    std::vector<GunLaser*> out;
    for (const auto& ref : lstGunLaser)
        if (GunLaser* gun = ref.Get(); gun != nullptr && gun->gameObject().activeInHierarchy()) out.push_back(gun);
    return out;
}

void ActiveSkillLaserBeam::StartSkill() {
    for (int i = 0; i < numberLaser; ++i) {
        // Three guns stand at x 1, 0 and -1, one unit below the lower edge of the view.
        auto* gun = PoolExtensions::Spawn<GunLaser>(gunLaser, engine::Vec3{GunX(i, numberLaser), -1.0f - maxCamera.y, 0.0f});
        if (gun == nullptr) continue;
        lstGunLaser.emplace_back(gun);
        gun->Init(damage);
    }
    // The End of an earlier use would recycle the new guns too early, as it empties the whole
    // list.
    tween.Stop();
    tween = StartTask(End(timelife + 1.0f));
}

engine::Task ActiveSkillLaserBeam::End(float seconds) {
    co_await engine::WaitRealtime(seconds);
    RecycleGuns();
}

void ActiveSkillLaserBeam::RecycleGuns() {
    for (GunLaser* gun : Guns()) gun->GunRecycle();
    lstGunLaser.clear();
}

void ActiveSkillLaserBeam::PauseSkill() {
    RecycleGuns();
    tween.Stop();
    tween = {};
}

// ---- laser globe ----

void ActiveSkillLaserGloble::StartSkill() {
    // The globe gets no parent and no reference to it is kept, so once spawned it is on its own
    // and this skill has nothing to recall.
    if (auto* globe = PoolExtensions::Spawn<ShipLaserGloble>(bullet, SkillPosition())) globe->Initialized();
}

}  // namespace game
