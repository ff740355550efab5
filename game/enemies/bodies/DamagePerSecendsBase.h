#pragma once
// Contact damage of a hostile body: while a receiver of the player's side (an object tagged
// "Player" carrying an ITakeDamage) touches this object's collider, it takes the base damage on
// contact and again every second of game time, as long as canDamage is set. Touching again
// starts the contact over.
//
//     damage.Initialize(enemyData.BodyDam, TypeGetDamage::Normal);   // listening
//     damage.canDamage = false;                                      // a boss entering: harmless
//     damage.Remove();                                               // dead: every contact stops
#include "game/data/levels/ContactDamage.h"
#include "game/data/core/EnumDefine.h"

namespace game {

class DamagePerSecendsBase : public ContactDamage {
public:
    void Initialize(float baseDamage, EnumDefine::TypeGetDamage typeGetDamage);

    void OnTriggerEnter2D(engine::SceneObject& other) override;

private:
    void Hit(ITakeDamage& target) override;

    float baseDamage_ = 0.0f;
    EnumDefine::TypeGetDamage type_ = EnumDefine::TypeGetDamage::Normal;
};

}  // namespace game
