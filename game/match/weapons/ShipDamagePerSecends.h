#pragma once
// Contact damage of the player's side (bullets, beams, shields, skill effects): each receiver
// (an ITakeDamage on an object not tagged "Player") that enters this object's trigger takes the
// damage at once and again every second of game time while it stays, as long as canDamage is
// set; `onDamage` runs after every hit dealt. A pooled source calls Initialize at every reuse,
// which drops the contacts and the callback of its earlier life.
//
//     damage.Initialize([this] { RecycleBullet(); }, 12.0f, TypeGetDamage::Normal);
//     damage.Remove();                                   // before going back to the pool
#include "game/data/levels/ContactDamage.h"
#include "game/data/core/EnumDefine.h"

#include <functional>

namespace game {

class ShipDamagePerSecends : public ContactDamage {
public:
    using Callback = std::function<void()>;

    void Initialize(Callback onDamage, float damage, EnumDefine::TypeGetDamage typeGetDamage);
    void SetBodyDamage(bool on) { canDamage = on; }
    void SetDamage(float damage) { baseDamage = damage; }

    float baseDamage = 1.0f;
    EnumDefine::TypeGetDamage typeGetDamage = EnumDefine::TypeGetDamage::Normal;

    void OnTriggerEnter2D(engine::SceneObject& other) override;

protected:
    virtual void ActiveDamage(ITakeDamage& target);

private:
    void Hit(ITakeDamage& target) final { ActiveDamage(target); }

    Callback onDamage_;
};

}  // namespace game
