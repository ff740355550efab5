#pragma once
// Contact damage of the player's side (bullets, beams, shields, skill effects): each receiver
// (an ITakeDamage on an object not tagged "Player") that enters this object's trigger takes the
// damage at once and again every second of game time while it stays, as long as canDamage is
// set; `onDamage` runs after every hit dealt. A pooled source calls Initialize at every reuse,
// which drops the contacts and the callback of its earlier life.
//
//     damage.Initialize([this] { RecycleBullet(); }, 12.0f, TypeGetDamage::Normal);
//     damage.Remove();                                   // before going back to the pool
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/task/Task.h"
#include "game/data/EnumDefine.h"

#include <functional>
#include <unordered_map>

namespace game {

class ITakeDamage;

class ShipDamagePerSecends : public engine::Component {
public:
    using Callback = std::function<void()>;

    void Initialize(Callback onDamage, float damage, EnumDefine::TypeGetDamage typeGetDamage);
    // Stops every contact and stops listening.
    void Remove();
    void SetBodyDamage(bool on) { canDamage = on; }
    void SetDamage(float damage) { baseDamage = damage; }
    int ContactCount() const { return static_cast<int>(obInside_.size()); }
    bool Listening() const { return listening_; }

    float baseDamage = 1.0f;
    bool canDamage = true;
    EnumDefine::TypeGetDamage typeGetDamage = EnumDefine::TypeGetDamage::Normal;

    void OnTriggerEnter2D(engine::SceneObject& other) override;
    void OnTriggerExit2D(engine::SceneObject& other) override;
    void OnDisable() override;

protected:
    virtual void ActiveDamage(ITakeDamage& target);

private:
    engine::Task TimeDamagePerSeconds(engine::Ref<engine::SceneObject> target);

    Callback onDamage_;
    bool listening_ = false;
    std::unordered_map<engine::ObjectId, engine::TaskHandle> obInside_;
};

}  // namespace game
