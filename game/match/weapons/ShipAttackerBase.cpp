/*
 * Turns one attack entry into timed volleys of pooled bullets. Initialize stores the entry, the
 * bullet catalogue, the owner and the damage, and must come before StartAttack. Fire then walks
 * the entry's rows, and CreateBullet spawns, turns and launches one bullet per row. The normal
 * component repeats Fire in a task whose handle is its whole firing state.
 */
#include "game/match/weapons/ShipAttackerBase.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "game/data/ships/ShipBulletsData.h"
#include "game/data/core/StructDefine.h"
#include "game/framework/events/EventDispatcher.h"
#include "game/framework/pools/PoolExtensions.h"
#include "game/match/ships/BehaviorBase.h"
#include "game/match/weapons/ShipBulletNormal.h"

namespace game {

BehaviorBase* ShipAttackerBase::ship() const { return ship_.Get(); }

ShipAttackerBase& ShipAttackerBase::Initialize(const TypeAttackData& attackData, const ShipBulletsData* bulletData,
                                               BehaviorBase* owner, float damage) {
    typeAttackData_ = attackData;
    bulletData_ = bulletData;
    ship_ = owner;
    damage_ = damage;
    // Initialize may run again on the same component; the flag keeps it to one listener until
    // OnDisable removes it.
    if (!listening_) {
        EventDispatcher::Instance()->AddListener<StructDefine::PlayerDeath>(this, &ShipAttackerBase::PauseAttack);
        listening_ = true;
    }
    return *this;
}

void ShipAttackerBase::OnDisable() {
    if (listening_ && EventDispatcher::Initialized())
        EventDispatcher::Instance()->RemoveListener<StructDefine::PlayerDeath>(this, &ShipAttackerBase::PauseAttack);
    listening_ = false;
}

void ShipAttackerBase::StartAttack() { Fire(); }

void ShipAttackerBase::PauseAttack() { StopAllTasks(); }

void ShipAttackerBase::Fire() {
    if (BehaviorBase* owner = ship()) owner->PlayPsSoundFire();
    // Read once per volley, so delayed rows fly with the speed of the volley they belong to.
    const float argument = RowArgument();
    for (const AttackData& row : typeAttackData_.dataAttack) {
        // With delays 0 and 0.2, the first row fires within this call and the second from its own
        // task 0.2 s later.
        if (row.timeDelay == 0.0f) CreateBullet(row, argument, damage_);
        else StartTask(TimeDelay(row.timeDelay, row, argument));
    }
}

// The row is taken by value because the task outlives the loop that started it, and Initialize may
// replace the entry meanwhile. The damage is read only after the wait, so a new value applies to
// rows still waiting.
engine::Task ShipAttackerBase::TimeDelay(float time, AttackData row, float speed) {
    co_await engine::Wait(time);
    CreateBullet(row, speed, damage_);
}

void ShipAttackerBase::CreateBullet(const AttackData& row, float speed, float damage) {
    if (bulletData_ == nullptr) return;
    const ShipBulletData* entry = bulletData_->GetBullet(row.idBullet);
    if (entry == nullptr) return;  // the catalogue has logged the missing id
    // The offset is added in world axes and does not turn with the owner.
    const engine::Vec3 at = transform().position() + row.offset;
    engine::SceneObject* copy = PoolExtensions::Spawn(entry->bulletPrefab, at);
    if (copy == nullptr) return;
    // The rotation must be set before SetDirect below, which reads the up axis it produces.
    copy->transform().SetLocalRotation(row.eulerAngle.z);
    ShipBulletBase* bullet = copy->GetComponent<ShipBulletBase>();
    if (bullet == nullptr) return;
    if (auto* normal = dynamic_cast<ShipBulletNormal*>(bullet)) {
        normal->SetSpeedMovement(speed);
        normal->SetDirect(copy->transform().up());
    }
    bullet->damage = damage;
    // Last, because Initialized passes the damage on to the bullet's hit component.
    bullet->Initialized();
}

void ShipAttackNormalComponent::StartAttack() {
    // Without this stop, a second start would leave two loops firing side by side.
    IETimeFire_.Stop();
    IETimeFire_ = StartTask(FireLoop());
}

void ShipAttackNormalComponent::PauseAttack() {
    IETimeFire_.Stop();
    IETimeFire_ = {};
}

engine::Task ShipAttackNormalComponent::FireLoop() {
    while (true) {
        Fire();
        if (typeAttackData_.rateAttack <= 0.0f) co_return;  // a volley without a rhythm fires once
        co_await engine::Wait(typeAttackData_.rateAttack);
    }
}

}  // namespace game
