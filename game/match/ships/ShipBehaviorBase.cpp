/*
 * Runs a ship from its entry to its victory flight or its death. Initialized resets health,
 * collider and timers, and OnStartAttack makes the ship Live, the condition under which level
 * changes and temporary attacks restart the firing. Protection, blinking, the temporary attack and
 * the finish flight are tasks kept in handles, so a new one can replace the old and OnDeath can
 * stop them. Protection itself is the hit collider's on/off flag, which ShipStatsBase reads before
 * it takes damage.
 */
#include "game/match/ships/ShipBehaviorBase.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/components/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenShortcuts.h"
#include "game/data/items/BoosterDataBase.h"
#include "game/data/saves/ManagerData.h"
#include "game/framework/events/EventDispatcher.h"
#include "game/framework/console/Logs.h"
#include "game/framework/pools/PoolExtensions.h"
#include "game/match/ManagerGame.h"
#include "game/match/camera/BattleView.h"
#include "game/match/control/ShipMovementBase.h"
#include "game/match/ships/ShieldBase.h"
#include "game/match/ships/ShipStatsBase.h"
#include "game/match/squad/ManagerPlayer.h"

namespace game {

// Uses the linked component or else searches the children again on each call, as the result is not
// stored; it can still be null, so callers check.
ShipColliderBase* ShipBehaviorBase::GetShipCollider() const {
    if (ShipColliderBase* c = shipCollider_.Get()) return c;
    return GetComponentInChildren<ShipColliderBase>(true);
}
ShipStatsBase* ShipBehaviorBase::GetShipStats() const {
    if (ShipStatsBase* s = shipStats_.Get()) return s;
    return GetComponent<ShipStatsBase>();
}
ShipMovementBase* ShipBehaviorBase::GetShipMovement() const {
    if (ShipMovementBase* m = shipMovement_.Get()) return m;
    return GetComponent<ShipMovementBase>();
}
engine::Transform* ShipBehaviorBase::BoosterItems() const {
    if (engine::Transform* t = boosterItems_.Get()) return t;
    return &transform();
}

double ShipBehaviorBase::RealNow() const { return time().realtimeSinceStartup(); }

void ShipBehaviorBase::Initialized(EnumDefine::IDDirect direct, bool isCreatBooter, bool isProtect) {
    canRevive = false;
    ShipStatsBase* stats = GetShipStats();
    if (stats != nullptr) stats->Initialize(this);
    if (ShipColliderBase* collider = GetShipCollider()) {
        collider->Initialize(this, stats);
        collider->SetEnebleCollider(true);
    }
    // Forgets the protection of an earlier entry. With an old immuneUntil_ still ahead,
    // UnGetDamage below would return early and leave the collider as just switched on, and an old
    // ProtectEnd could cut the new protection short.
    immuneUntil_ = 0.0;
    protectTask_.Stop();
    if (ShipMovementBase* movement = GetShipMovement()) movement->Initialize();
    ManagerGame* match = ManagerGame::Instance();
    if (isCreatBooter && match != nullptr) CreateBoosterItems(match->listItemBosster);
    if (isProtect) {
        blinkTask_.Stop();
        blinkTask_ = StartTask(FlashSkeleTon(kProtectTime, 0.1f));
        UnGetDamage(kProtectTime);
        if (ManagerPlayer* squad = ManagerPlayer::Current(); squad != nullptr && !squad->GetShieldProtect().empty()) {
            if (auto* shield = PoolExtensions::Spawn<ShieldBase>(squad->GetShieldProtect(), &transform(), transform().position())) {
                shield->transform().SetLocalPosition({});
                shield->Initialize(kProtectTime, 0.0f);
            }
        }
    } else {
        // Only an unprotected entry starts again from level 0; a protected one keeps the level it
        // had.
        level = 0;
    }
    BehaviorBase::Initialized(direct);
    EventDispatcher::Instance()->Dispatch(StructDefine::PlayerInit{});
}

// canRevive follows this list alone: it is cleared first, and Booster_04 sets it even if that
// booster has no data entry or prefab to spawn.
void ShipBehaviorBase::CreateBoosterItems(const std::vector<EnumDefine::IDItem>& boosters) {
    canRevive = false;
    ManagerData* data = ManagerData::Instance();
    for (EnumDefine::IDItem id : boosters) {
        if (id == EnumDefine::IDItem::Booster_04) canRevive = true;
        const auto* entry = data != nullptr ? data->dataBase.GetItemData<BoosterDataBase>(id) : nullptr;
        if (entry == nullptr || entry->boosterPrefab.empty()) continue;
        if (ManagerPlayer* squad = ManagerPlayer::Current()) squad->SpawnBooster(entry->boosterPrefab, *this);
    }
}

// The latest deadline wins. Called at 100 with 5 s it protects until 105; a call at 102 with 2 s
// would end at 104 and is ignored, while one with 5 s moves the end to 107. The old task must then
// be stopped, or it would switch the collider on at 105.
void ShipBehaviorBase::UnGetDamage(float seconds) {
    const double until = RealNow() + seconds;
    if (until <= immuneUntil_) return;  // a longer protection is already running
    immuneUntil_ = until;
    if (ShipColliderBase* collider = GetShipCollider()) collider->SetEnebleCollider(false);
    protectTask_.Stop();
    protectTask_ = StartTask(ProtectEnd(until));
}

bool ShipBehaviorBase::Protected() const {
    const ShipColliderBase* collider = GetShipCollider();
    return collider != nullptr && !collider->EnebleCollider();
}

engine::Task ShipBehaviorBase::ProtectEnd(double until) {
    co_await engine::WaitRealtime(until - RealNow());
    if (ShipColliderBase* collider = GetShipCollider()) collider->SetEnebleCollider(true);
}

// A cycle goes to alpha 0.2 and back to white, 0.2 s in all at a timeChange of 0.1. The time is
// checked only between cycles, so a blink that runs to its end finishes on white.
engine::Task ShipBehaviorBase::FlashSkeleTon(float timeDuration, float timeChange) {
    engine::SpriteRenderer* sprite = body();
    if (sprite == nullptr) co_return;
    engine::Color blink = sprite->color();
    blink.a = 0.2f;
    const double end = RealNow() + timeDuration;
    while (RealNow() < end) {
        SetColor(blink, timeChange);
        co_await engine::WaitRealtime(timeChange);
        SetColor(engine::Color::White(), timeChange);
        co_await engine::WaitRealtime(timeChange);
    }
}

void ShipBehaviorBase::Attack(int attackLevel) {
    EventDispatcher::Instance()->Dispatch(StructDefine::ChangeLevelAttack{idShip, attackLevel, rank});
    BehaviorBase::Attack(attackLevel);
}

void ShipBehaviorBase::ChangeLevel(int value) {
    if (status != StatusShip::Live) return;
    SetLevel(value);
    if (isSuper) return;  // the new level waits for the end of the temporary one
    PauseAttack();
    Attack(level);
}

// Fires at attackLevel without storing it, so the next Attack(level) returns to the ship's own
// level.
void ShipBehaviorBase::GetAttack(int attackLevel) {
    if (status != StatusShip::Live) return;
    PauseAttack();
    Attack(attackLevel);
}

void ShipBehaviorBase::UpLevel(int) {
    if (level < MaxLevelInRank()) ChangeLevel(level + 1);
}

void ShipBehaviorBase::ShowSuperEffect(bool on) {
    if (engine::SceneObject* effect = goSuperEf_.Get()) effect->SetActive(on);
}

void ShipBehaviorBase::StopSuper() {
    tweenMaxlevel_.Stop();
    isSuper = false;
    ShowSuperEffect(false);
}

// A second call restarts the time: 5 s begun at 0 and again at 3 end at 8, because StopSuper drops
// the first timer. level stays untouched, which lets SuperEnd return to it, including a change
// made meanwhile.
void ShipBehaviorBase::ActiveLevelTime(int attackLevel, float seconds) {
    if (isSuper) StopSuper();
    isSuper = true;
    if (attackLevel == RanksAttackData::kSuperLevel) ShowSuperEffect(true);
    if (status == StatusShip::Live) {
        PauseAttack();
        Attack(attackLevel);
    }
    tweenMaxlevel_ = StartTask(SuperEnd(seconds));
}

engine::Task ShipBehaviorBase::SuperEnd(float seconds) {
    co_await engine::WaitRealtime(seconds);
    isSuper = false;
    ShowSuperEffect(false);
    // A ship that finished or died meanwhile must not start firing again.
    if (status == StatusShip::Live) {
        PauseAttack();
        Attack(level);
    }
}

void ShipBehaviorBase::OnStartAttack() {
    status = StatusShip::Live;
    if (ShipMovementBase* movement = GetShipMovement()) movement->EnableMove(true);
    Attack(level);
}

void ShipBehaviorBase::OnFinishAttack() {
    status = StatusShip::Finish;
    PauseAttack();
    if (ShipMovementBase* movement = GetShipMovement()) movement->EnableMove(false);
    finishTask_.Stop();
    finishTask_ = StartTask(FinishFlight());
}

// The start position is read after the first wait, so the dip of 1.8 begins where the ship then
// is. The later waits equal the lengths of their moves, so the next step begins as the last one
// ends.
engine::Task ShipBehaviorBase::FinishFlight() {
    co_await engine::WaitRealtime(2.0);
    const engine::Vec3 at = transform().position();
    engine::DOMove(transform(), at + engine::Vec3{0.0f, -1.8f, 0.0f}, 0.5f);
    co_await engine::Wait(0.5);
    engine::DOMove(transform(), {at.x, BattleView::Half().y + 2.0f, 0.0f}, 1.0f);
    co_await engine::Wait(1.0);
    if (ManagerPlayer* squad = ManagerPlayer::Current()) squad->OnVictoria();
}

void ShipBehaviorBase::OnDeath() {
    if (ShipMovementBase* movement = GetShipMovement()) movement->EnableMove(false);
    const engine::Vec3 at = transform().position();
    if (!efExplosion.empty()) PoolExtensions::Spawn(efExplosion, at);
    EventDispatcher::Instance()->Dispatch(StructDefine::PlayerDeath{{at.x, at.y, at.z}});
    StopSuper();
    blinkTask_.Stop();
    protectTask_.Stop();
    // A finish flight left running would still report OnVictoria for a dead ship.
    finishTask_.Stop();
    engine::DOKill(transform());
    // A ship's boosters and shield go back to their pools with it.
    for (ShieldBase* shield : gameObject().GetComponentsInChildren<ShieldBase>()) shield->Recycle();
    if (ManagerPlayer* squad = ManagerPlayer::Current()) squad->RecycleBoosters(*this);
    BehaviorBase::OnDeath();
}

}  // namespace game
