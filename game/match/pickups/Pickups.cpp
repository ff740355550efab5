/*
 * Runs a pickup from its launch to its return to the pool, and applies the boosters. Init must
 * come before the updates, as it sets the view bounds and the tutorial state; after that the
 * pickup moves until it leaves the view or touches the ship, and both ends go through Recycle. The
 * tutorial slow-down changes the world's shared time scale, so recycling and disabling both finish
 * it first. Effects on the ship look it up when they act and are skipped without one.
 */
#include "game/match/pickups/Pickups.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/components/Rigidbody2D.h"
#include "engine/render/components/Camera.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenShortcuts.h"
#include "game/data/economy/RewardData.h"
#include "game/enemies/BattleRandom.h"
#include "game/enemies/waves/ManagerEnemies.h"
#include "game/framework/helpers/Extention.h"
#include "game/framework/helpers/GameServices.h"
#include "game/framework/pools/PoolExtensions.h"
#include "game/match/ManagerGame.h"
#include "game/match/camera/BattleView.h"
#include "game/match/camera/MainCamera.h"
#include "game/match/ships/ShipBehaviorBase.h"
#include "game/match/ships/ShipStatsBase.h"
#include "game/match/squad/ManagerPlayer.h"
#include "game/match/weapons/ShipBulletNormal.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cmath>

namespace game {
namespace {

// May return null, so callers test the result.
ShipBehaviorBase* LiveShip() {
    ManagerPlayer* squad = ManagerPlayer::Current();
    return squad != nullptr ? squad->ShipBehavior() : nullptr;
}

// Both set and compared for exact equality, so the start and the end of a slow-down must share
// this constant.
constexpr float kSlowScale = 0.2f;

}  // namespace

// ---- every pickup ----

bool ItemDropInGameBase::IsOutOfView(engine::Vec3 p, engine::Vec2 half) {
    // For a half size of 5 x 9.6, a pickup is out at x 9 or y 13.6, on either side of the origin.
    return std::abs(p.x) >= half.x + 4.0f || std::abs(p.y) >= half.y + 4.0f;
}

void ItemDropInGameBase::Init(int index, bool tutorial) {
    indexItem = index;
    isTutorial = tutorial;
    // Taken once per launch: a view resized later does not change this pickup's bounds.
    maxSize = BattleView::Half();
    Extention::SetActiveObject(fxTutorial_.Get(), false);
    Active();
}

void ItemDropInGameBase::Update() {
    const float dt = time().deltaTime();
    if (engine::Transform* ring = inRotate_.Get()) ring->Rotate(speedRotate * dt);
    if (engine::Transform* ring = outRotate_.Get()) ring->Rotate(-speedRotate * dt);
    transform().Translate(engine::Vec3{moveDirect.x, moveDirect.y, 0.0f} * (speed * dt));
    // A recycled pickup must stop here, or it could still start a slow-down from the pool.
    if (CheckOutOfView()) return;
    CheckTutorial();
}

bool ItemDropInGameBase::CheckOutOfView() {
    if (!IsOutOfView(transform().position(), maxSize)) return false;
    Recycle();
    return true;
}

void ItemDropInGameBase::CheckTutorial() {
    if (!isTutorial || indexItem != 1) return;
    float cameraY = 0.0f;
    if (MainCamera::Initialized()) {
        // Without a battle camera the line to cross is y 0.
        if (const engine::Camera* camera = MainCamera::Instance()->main()) cameraY = camera->transform().position().y;
    }
    if (transform().position().y < cameraY) StartSlowDown();
}

void ItemDropInGameBase::StartSlowDown() {
    // Cleared first so that the next frame's CheckTutorial does not start a second slow-down.
    isTutorial = false;
    engine::Time& clock = world().time();
    // At another time scale the clock is left alone, but the hint, the effect and the wait still
    // run.
    if (clock.timeScale() == 1.0f) clock.SetTimeScale(kSlowScale);
    if (ManagerDataIngame* holder = ManagerDataIngame::Current(); holder != nullptr && !holder->goTextCollectItem.empty())
        hint_ = PoolExtensions::Spawn(holder->goTextCollectItem, &transform(), transform().position());
    Extention::SetActiveObject(fxTutorial_.Get(), true);
    tweenTutorial.Stop();
    tweenTutorial = StartTask(SlowDown());
}

engine::Task ItemDropInGameBase::SlowDown() {
    // Real time matters here: 3 s of game time at scale 0.2 would last 15 s.
    co_await engine::WaitRealtime(3.0);
    // Emptied before the clean-up, so a CompleteSlowDown reached from it finds nothing running.
    tweenTutorial = {};
    EndSlowDown();
}

void ItemDropInGameBase::EndSlowDown() {
    engine::Time& clock = world().time();
    if (clock.timeScale() == kSlowScale) clock.SetTimeScale(1.0f);
    Extention::SetActiveObject(fxTutorial_.Get(), false);
    // A hint that is already inactive is not recycled a second time.
    if (engine::SceneObject* hint = hint_.Get(); hint != nullptr && hint->activeSelf()) PoolExtensions::Recycle(*hint);
    hint_.Reset();
}

void ItemDropInGameBase::CompleteSlowDown() {
    // Makes repeated calls harmless: when Recycle has ended the slow-down, a following OnDisable
    // does nothing.
    if (!tweenTutorial.IsRunning()) return;
    tweenTutorial.Stop();
    tweenTutorial = {};
    EndSlowDown();
}

void ItemDropInGameBase::Recycle() {
    CompleteSlowDown();  // a running slow-down ends at once
    PoolExtensions::Recycle(gameObject());
}

void ItemDropInGameBase::OnDisable() { CompleteSlowDown(); }

void ItemDropInGameBase::OnTriggerEnter2D(engine::SceneObject& other) {
    // An inactive pickup ignores contacts, so a late trigger cannot apply its effect again.
    if (!gameObject().activeInHierarchy() || !other.CompareTag("Player")) return;
    bool ship = false;
    // The collider touched may belong to a child, so the search climbs through the parents; the
    // tag alone is not enough.
    for (const engine::Transform* t = &other.transform(); t != nullptr && !ship; t = t->parent())
        ship = t->gameObject().GetComponent<ShipColliderBase>() != nullptr;
    if (!ship) return;
    EventDispatcher::Instance()->Dispatch(StructDefine::GetItem{});
    if (ShipBehaviorBase* ship = LiveShip()) ship->EffectGetItem();
    ActiveEffect();
    // Comes last because an effect may still need the pickup's place, as the rockets' spawn point
    // does.
    Recycle();
}

// ---- the kinds ----

void ItemLevelUp::ActiveEffect() {
    if (ShipBehaviorBase* ship = LiveShip()) ship->UpLevel(1);
}

void ItemPower::ActiveEffect() {
    if (ShipBehaviorBase* ship = LiveShip()) ship->ActivePowerTime();
}

void ItemMax::ActiveEffect() {
    if (ShipBehaviorBase* ship = LiveShip()) ship->ActiveMaxTime();
}

void ItemRocket::ActiveEffect() {
    // Three mirrored pairs of unequal length; normalizing turns (0.5, 1) into about (0.45, 0.89),
    // so the length does not affect the shot.
    static constexpr std::array<engine::Vec2, 6> kWays{{{0.5f, 1.0f}, {-0.5f, 1.0f}, {1.0f, 1.0f}, {-1.0f, 1.0f}, {-1.0f, 0.5f}, {1.0f, 0.5f}}};
    for (engine::Vec2 way : kWays) {
        auto* shot = PoolExtensions::Spawn<RocketFollow>(rocket, transform().position());
        // A failed spawn ends the salvo; rockets already launched stay.
        if (shot == nullptr) return;
        shot->SetDirect(way.Normalized());
        shot->Initialized();
    }
}

// ---- the coin ----

void Coin::SetVelocity(engine::Vec2 v) {
    velocity_ = v;
    if (engine::Rigidbody2D* rb = body()) rb->SetVelocity({});  // the coin moves itself
}

void Coin::Init(int index, bool tutorial) {
    // A pooled coin may still hold the direction and pull of its last use.
    direciton = {0.0f, -1.0f};
    isMoveToPlayer = false;
    // The launch: a push of 100 for one physics step, to a random side of the upper half.
    const engine::Vec2 way = Extention::GetVec2DirectToFloat(BattleRandom::Range(0.0f, 180.0f));
    // With mass 1 this is 100 / 60, about 1.67 units/s; mass 2 halves it. The floor of 0.01
    // prevents a division by zero.
    SetVelocity(way * (kLaunchForce * kPhysicsStep / std::max(mass, 0.01f)));
    ItemDropInGameBase::Init(index, tutorial);
}

// Replaces the base update, so a coin has no ring rotation, steady fall or tutorial check.
void Coin::Update() {
    const float dt = time().deltaTime();
    bool shown = false;
    if (ManagerPlayer* squad = ManagerPlayer::Current()) {
        const StructDefine::ShipPossition p = squad->GetShipPossition();
        shown = p.view == EnumDefine::View::Show;
        if (shown) player = {p.possition.x, p.possition.y};
    }
    const engine::Vec3 at = transform().position();
    const engine::Vec2 to{player.x - at.x, player.y - at.y};
    // Pulled only towards a ship that is shown.
    if (!isMoveToPlayer && shown && to.Length() < distanceFine) isMoveToPlayer = true;
    if (isMoveToPlayer && shown) {
        // On top of the ship there is no direction to normalize, so the current one stays.
        const engine::Vec2 aim = to.SqrLength() > 0.0f ? to.Normalized() : direciton;
        // The heading turns gradually: at lerpSpeed 10 and 60 frames per second, by a sixth of the
        // difference per frame.
        const float k = std::min(1.0f, dt * lerpSpeed);
        direciton = direciton + (aim - direciton) * k;
        SetVelocity(direciton * (speed * 3.0f));
    } else {
        engine::Vec2 v = velocity_;
        v.y -= gravity * dt;
        // Dividing keeps the factor between 0 and 1 however long the frame. With gravity 6 and
        // drag 1.5 the fall settles at 6 / 1.5 = 4 units/s.
        v = v * (1.0f / (1.0f + drag * dt));
        SetVelocity(v);
    }
    transform().Translate(engine::Vec3{velocity_.x, velocity_.y, 0.0f} * dt);
    CheckOutOfView();
}

void Coin::ActiveEffect() {
    if (ManagerGame* match = ManagerGame::Instance()) match->AddReward(RewardData(EnumDefine::IDItem::Coin, 1));
}

void Coin::OnDisable() {
    // Stops tweens on the transform, which could otherwise go on moving a pooled coin.
    engine::DOKill(transform());
    ItemDropInGameBase::OnDisable();
}

// ---- boosters ----

void BoosterPower3::ActiveBooster(const StructDefine::PlayerInit&) {
    // Without a match there is no list of choices to consult, and the level is set.
    if (const ManagerGame* match = ManagerGame::Instance()) {
        const auto& chosen = match->listItemBosster;
        if (std::find(chosen.begin(), chosen.end(), EnumDefine::IDItem::Booster_03) != chosen.end()) return;
    }
    if (ShipBehaviorBase* ship = LiveShip()) ship->SetLevel(2);
}

void BoosterPower5::ActiveBooster(const StructDefine::PlayerInit&) {
    if (ShipBehaviorBase* ship = LiveShip()) ship->SetLevel(4);
}

void BoosterSuper::ActiveBooster(const StructDefine::FirstEnemyDeath& record) {
    const ManagerDataIngame* holder = ManagerDataIngame::Current();
    // The index is -1 without a holder or a matching template, and is passed on as it is.
    const int index = holder != nullptr ? holder->IndexOf(ItemDropInGameBase::ItemType::Power) : -1;
    if (ManagerEnemies* enemies = ManagerEnemies::Current())
        enemies->CreateItemDrop({record.enemyPos.x, record.enemyPos.y, record.enemyPos.z}, index, false);
}

// ---- the templates ----

int ManagerDataIngame::IndexOf(ItemDropInGameBase::ItemType kind) const {
    engine::AssetDatabase* assets = GameServices::Assets();
    if (assets == nullptr) return -1;
    for (std::size_t i = 0; i < Items.size(); ++i) {
        // Reads the kind from the template's JSON, so nothing is spawned to find it. A template
        // must write itemType as an integer: one that relies on the field's default is not found,
        // even for Power.
        const nlohmann::json* tree = assets->LoadJson(Items[i]);
        // Unreadable templates are passed over but still counted, so the result indexes Items
        // directly.
        if (tree == nullptr || !tree->contains("components") || !(*tree)["components"].is_array()) continue;
        for (const nlohmann::json& component : (*tree)["components"]) {
            if (component.is_object() && component.contains("itemType") && component["itemType"].is_number_integer() &&
                component["itemType"].get<int>() == static_cast<int>(kind))
                return static_cast<int>(i);
        }
    }
    return -1;
}

}  // namespace game
