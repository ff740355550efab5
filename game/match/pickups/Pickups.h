#pragma once
// Battle bonuses.
//
// Pickups fall from destroyed enemies (the drop list `Items` of ManagerDataIngame) and gift
// boxes (coins). When the ship touches one it reports GetItem, flashes the ship and applies its
// effect: one level up, power time, maximum level time, a salvo of six homing rockets, or one
// coin for the battle's rewards. A pickup that leaves the view by 4 units is recycled unused.
// The first tutorial drop of each kind slows the game to 0.2 for 3 s of real time (only from a
// time scale of exactly 1, and back only from exactly 0.2), showing the collect hint.
//
//     auto* item = PoolExtensions::Spawn<ItemDropInGameBase>(path, at);
//     item->Init(countOfKind, isTutorial);
//
// Boosters are chosen before the battle; each is a component spawned under every new ship that
// acts once, on the first event of its kind (plus any in the same frame):
// BoosterPower3 sets the ship's level to 2 (not when Booster_03 is chosen too), BoosterPower5 to
// 4, BoosterSuper drops a power pickup where the first enemy of a wave dies; the life booster's
// revive is the ship's own.
//
// ManagerDataIngame holds the battle scene's pickup templates and the tutorial collect hint.
#include "engine/core/FieldList.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/components/Rigidbody2D.h"
#include "engine/task/Task.h"
#include "game/data/core/StructDefine.h"
#include "game/framework/events/EventDispatcher.h"
#include "game/framework/helpers/SingletonBind.h"

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <vector>

namespace game {

class ItemDropInGameBase : public engine::Component {
public:
    // The kind of a pickup.
    enum class ItemType { Power = 0, LevelUp = 1, Ship = 2, Halloween = 3, Rocket = 4, Max = 5 };

    ZX_COMPONENT_FIELDS(engine::Component, moveDirect, speed, speedRotate, inRotate_, outRotate_, rg2D_, itemType,
                        fxTutorial_)

    // Whether a pickup at p has left a view of that half size by 4 units.
    static bool IsOutOfView(engine::Vec3 p, engine::Vec2 half);

    virtual void Init(int indexItem, bool isTutorial);
    virtual void Active() {}
    ItemType GetItemType() const { return itemType; }
    bool IsTutorial() const { return isTutorial; }
    bool SlowingDown() const { return tweenTutorial.IsRunning(); }
    // Ends a running slow-down, then back to the pool.
    void Recycle();

    void Update() override;
    void OnTriggerEnter2D(engine::SceneObject& other) override;
    void OnDisable() override;

    int indexItem = 0;
    bool isTutorial = false;
    engine::Vec2 moveDirect{0.0f, -1.0f};
    float speed = 1.0f;
    float speedRotate = 1.0f;
    ItemType itemType = ItemType::Power;
    engine::Vec2 maxSize{};

protected:
    virtual void ActiveEffect() = 0;
    // The out-of-view check; true when the pickup was recycled.
    bool CheckOutOfView();
    engine::Rigidbody2D* body() const { return rg2D_.Get(); }

private:
    void CheckTutorial();
    void StartSlowDown();
    void EndSlowDown();
    // Ends a running slow-down now, as if its time were up.
    void CompleteSlowDown();
    engine::Task SlowDown();

    engine::TaskHandle tweenTutorial;
    engine::Ref<engine::Transform> inRotate_, outRotate_;
    engine::Ref<engine::Rigidbody2D> rg2D_;
    engine::Ref<engine::SceneObject> fxTutorial_;
    engine::Ref<engine::SceneObject> hint_;
};

class ItemLevelUp : public ItemDropInGameBase {
protected:
    void ActiveEffect() override;
};

class ItemPower : public ItemDropInGameBase {
protected:
    void ActiveEffect() override;
};

class ItemMax : public ItemDropInGameBase {
protected:
    void ActiveEffect() override;
};

class ItemRocket : public ItemDropInGameBase {
public:
    ZX_COMPONENT_FIELDS(ItemDropInGameBase, rocket)
    std::string rocket;

protected:
    void ActiveEffect() override;
};

class Coin : public ItemDropInGameBase {
public:
    static constexpr float kLaunchForce = 100.0f;
    static constexpr float kPhysicsStep = 1.0f / 60.0f;

    ZX_COMPONENT_FIELDS(ItemDropInGameBase, lerpSpeed, distanceFine, mass, gravity, drag)
    void Init(int indexItem, bool isTutorial) override;
    void Update() override;
    void OnDisable() override;
    bool IsMoveToPlayer() const { return isMoveToPlayer; }
    engine::Vec2 Velocity() const { return velocity_; }

    float lerpSpeed = 10.0f;
    float distanceFine = 1.5f;
    // The coin's own fall after its launch: mass, downward pull (units/s^2) and damping (1/s).
    float mass = 1.0f;
    float gravity = 6.0f;
    float drag = 1.5f;

protected:
    void ActiveEffect() override;

private:
    void SetVelocity(engine::Vec2 v);
    bool isMoveToPlayer = false;
    engine::Vec2 direciton{0.0f, -1.0f};
    engine::Vec2 player{};
    engine::Vec2 velocity_{};
};

// ---- boosters ----

class BoostItemInit : public engine::Component {
public:
    virtual BoostItemInit& Init() = 0;
};

template <class T>
class BoostItemBase : public BoostItemInit {
public:
    BoostItemInit& Init() override {
        if (!listening_) {
            EventDispatcher::Instance()->AddListener<T>(this, &BoostItemBase::Active);
            listening_ = true;
        }
        return *this;
    }
    virtual void ActiveBooster(const T& record) = 0;
    bool Listening() const { return listening_; }
    void OnDisable() override { StopListening(); }

private:
    void Active(const T& record) {
        ActiveBooster(record);
        StartTask(StopNextFrame());
    }
    engine::Task StopNextFrame() {
        co_await engine::NextFrame();
        StopListening();
    }
    void StopListening() {
        if (listening_ && EventDispatcher::Initialized()) EventDispatcher::Instance()->RemoveListener<T>(this, &BoostItemBase::Active);
        listening_ = false;
    }
    bool listening_ = false;
};

class BoosterPower3 : public BoostItemBase<StructDefine::PlayerInit> {
public:
    void ActiveBooster(const StructDefine::PlayerInit&) override;
};

class BoosterPower5 : public BoostItemBase<StructDefine::PlayerInit> {
public:
    void ActiveBooster(const StructDefine::PlayerInit&) override;
};

class BoosterSuper : public BoostItemBase<StructDefine::FirstEnemyDeath> {
public:
    void ActiveBooster(const StructDefine::FirstEnemyDeath& record) override;
};

// The revive is granted by the ship; this booster listens to nothing.
class BoosterLife : public BoostItemInit {
public:
    BoostItemInit& Init() override { return *this; }
};

// ---- the battle scene's pickup templates ----

class ManagerDataIngame : public SingletonBind<ManagerDataIngame> {
public:
    ZX_COMPONENT_FIELDS(engine::Component, Items, goTextCollectItem)

    static ManagerDataIngame* Current() { return Registered(); }
    // The index of the first template of `Items` of that kind, or -1.
    int IndexOf(ItemDropInGameBase::ItemType kind) const;

    std::vector<std::string> Items;
    std::string goTextCollectItem;
};

}  // namespace game
