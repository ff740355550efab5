#pragma once
// Contact damage of a hostile body: while a receiver of the player's side (an object tagged
// "Player" carrying an ITakeDamage) touches this object's collider, it takes the base damage on
// contact and again every second of game time, as long as canDamage is set.
//
//     damage.Initialize(enemyData.BodyDam, TypeGetDamage::Normal);   // listening
//     damage.canDamage = false;                                      // a boss entering: harmless
//     damage.Remove();                                               // dead: every contact stops
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/task/Task.h"
#include "game/data/EnumDefine.h"

#include <unordered_map>

namespace game {

class DamagePerSecendsBase : public engine::Component {
public:
    void Initialize(float baseDamage, EnumDefine::TypeGetDamage typeGetDamage);
    // Stops every running contact and stops listening.
    void Remove();
    bool Listening() const { return listening_; }
    int ContactCount() const { return static_cast<int>(contacts_.size()); }

    bool canDamage = true;

    void OnTriggerEnter2D(engine::SceneObject& other) override;
    void OnTriggerExit2D(engine::SceneObject& other) override;
    void OnDisable() override;

private:
    engine::Task Hurt(engine::Ref<engine::SceneObject> other);

    float baseDamage_ = 0.0f;
    EnumDefine::TypeGetDamage type_ = EnumDefine::TypeGetDamage::Normal;
    bool listening_ = false;
    std::unordered_map<engine::ObjectId, engine::TaskHandle> contacts_;
};

}  // namespace game
